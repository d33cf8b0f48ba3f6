// The application's object IDs (the framework's own are negative).
#ifndef GAMEIDS_H
#define GAMEIDS_H

#include "GUIObjectHandleIDs.h"

// The IDs run from 1 to 17, each distinct and positive, so none clashes with the framework's
// negative IDs; a new ID takes a free positive value such as 18.
static const ObjectHandle_t DLG_MENU = static_cast<ObjectHandle_t>(1);
static const ObjectHandle_t BALL = static_cast<ObjectHandle_t>(2);
static const ObjectHandle_t BALLSHINE = static_cast<ObjectHandle_t>(3);
static const ObjectHandle_t GOAL = static_cast<ObjectHandle_t>(4);
static const ObjectHandle_t HOLES_HARD = static_cast<ObjectHandle_t>(5);
static const ObjectHandle_t HOLES = static_cast<ObjectHandle_t>(6);
static const ObjectHandle_t OBSTACLES = static_cast<ObjectHandle_t>(7);
static const ObjectHandle_t SCREEN_LOSE = static_cast<ObjectHandle_t>(8);
static const ObjectHandle_t SCREEN_WIN = static_cast<ObjectHandle_t>(9);
static const ObjectHandle_t SCREEN_INFO = static_cast<ObjectHandle_t>(10);
static const ObjectHandle_t VISUAL_GLASSPANE = static_cast<ObjectHandle_t>(11);
// Dialogs and other objects share one number range, and the values are not grouped by kind, so
// only the name tells what an ID is for.
static const ObjectHandle_t DLG_LEVEL_TUTORIAL = static_cast<ObjectHandle_t>(12);
static const ObjectHandle_t DLG_OVERLAY = static_cast<ObjectHandle_t>(13);
static const ObjectHandle_t DLG_LEVEL_1 = static_cast<ObjectHandle_t>(14);
static const ObjectHandle_t CHECKBOX_HARD_MODE = static_cast<ObjectHandle_t>(15);
static const ObjectHandle_t MENU = static_cast<ObjectHandle_t>(16);
static const ObjectHandle_t GLASSPANE = static_cast<ObjectHandle_t>(17);

#endif
