// Golden frames of the panel: small PNG files under tests/app/golden that a
// test compares pixel for pixel with the panel (800 x 480 RGB565). On a
// mismatch the panel is saved as PNG in the build tree and the message names
// it. ZV_UPDATE_GOLDEN=1 in the environment writes the panel as the new golden.
#ifndef ZV_TESTS_APP_PANELGOLDEN_H
#define ZV_TESTS_APP_PANELGOLDEN_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace apptest
{

// Reads an 8-bit RGB PNG back into RGB565 pixels; false when it cannot.
bool LoadPanelPng(const std::string& rkPath, std::vector<uint16_t>& raPixels, int& riWidth, int& riHeight);

// Compares the 800 x 480 pixels with the golden frame rkName.
::testing::AssertionResult MatchesGolden(const std::string& rkName, const uint16_t* pPixels);

// Saves the pixels as <build>/tests/failed_frames/<name>.png; returns the path.
std::string SaveFailedFrame(const std::string& rkName, const uint16_t* pPixels);

}  // namespace apptest

#endif
