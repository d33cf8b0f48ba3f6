// Loads one control written as a whole object (opening tag, class ID, record,
// closing tag) through the factories, as a dialog file of one object, in the
// XML and in the binary stream form.
#ifndef WHOLERECORDLOADER_H
#define WHOLERECORDLOADER_H

#include <functional>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIObject.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "StreamBuilder.h"
#include "Vok_File.h"

namespace controltest
{

template <typename Reader, typename Builder>
CGUIObject* LoadWholeRecord(const std::function<void(zvtest::StreamBuilder&)>& fnRecord)
{
    Builder kBuilder;
    kBuilder.FileHeader("Dialog", 1);
    fnRecord(kBuilder);
    std::vector<uint8_t> aBytes = kBuilder.Bytes();
    aBytes.push_back(0);
    Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size() - 1));
    Reader kReader;
    return CGUIComponentManager::GetInstance().GetFactoryManager().LoadDialogFromFile(&kFile);
}

// The object loaded from the XML form, then the one from the binary form;
// the caller owns them.
inline std::vector<CGUIObject*> LoadWholeRecordBothForms(const std::function<void(zvtest::StreamBuilder&)>& fnRecord)
{
    return {LoadWholeRecord<CGUIStreamReaderXML, zvtest::XmlStreamBuilder>(fnRecord),
            LoadWholeRecord<CGUIStreamReaderBinary, zvtest::BinaryStreamBuilder>(fnRecord)};
}

} // namespace controltest

#endif
