// Reads a record from an XML stream text held in memory.
#ifndef READXMLTEXT_H
#define READXMLTEXT_H

#include <functional>
#include <string>

namespace zvtest
{

// Makes a fresh XML reader the active one, attached to a file over kText, runs
// fnRead and lets the file go again (also when fnRead throws).
void ReadXmlText(const std::string& kText, const std::function<void()>& fnRead);

} // namespace zvtest

#endif
