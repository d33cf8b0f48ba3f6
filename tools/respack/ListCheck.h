// The resource lists among the files of an image: each is read as the
// firmware reads it (through the framework's own reader, by the dialog
// converter's library), every file it names must be in the image, and a list
// of the application's own IDs alone gets the built-in entries of its kind put
// in front of it.
//
// A file is a resource list when its name begins with a list prefix
// ("images_", "fonts_", "sounds_", "other_resources_", the prefixes the
// firmware puts in front of a configured list name) and ends in ".xml" or
// ".bin"; its form is told by its first byte (zvdlg::DetectForm). The
// built-in list of a kind is the one named "standard" ("images_standard.xml",
// "images_standard.bin").
#ifndef LISTCHECK_H
#define LISTCHECK_H

#include <string>
#include <vector>

#include "ResPackImage.h"

namespace respack
{

// Checks every resource list among the files and merges the built-in entries
// into lists whose first ID is 0 or more, when the built-in list of the same
// kind and form is among the files (the merged list replaces the file's data,
// in the file's form and, for the binary form, its byte order and alignment).
// False when a list does not read whole or names a file that is not among the
// files: aErrors gets one message for each (the list, the line in XML or the
// byte offset in binary, the ID and the file). aNotes gets one line for each
// list merged. aWarnings gets one line for each XML list that reads whole with
// text before its first tag, which the firmware's reader skips (the list and
// the line; see zvdlg::TextBeforeFirstTag).
bool CheckLists(std::vector<InputFile>& files, std::vector<std::string>& aErrors,
                std::vector<std::string>& aNotes, std::vector<std::string>& aWarnings);

} // namespace respack

#endif
