// Writes the seeds of the dialog fuzz target that hold a tab container, a
// combo box and an expanding composite, in the XML and in the binary form.
// Run by hand (--gtest_also_run_disabled_tests) when the records change.
#include <fstream>

#include "WholeRecord.h"

#include "GUIComboBox.h"
#include "GUIExpandingComposite.h"
#include "GUIGeometryObject.h"
#include "GUITabContainer.h"
#include "GUITabItem.h"

using namespace controltest;

namespace
{

class SeedTest : public WholeRecordTest
{
protected:
    FixedFont m_kFont;
};

} // namespace

namespace
{

// Writes a dialog holding the one control as a seed of each form that fits
// the fuzz target's limit.
void WriteSeeds(CGUIObject* pkControl, const std::string& kName)
{
    CGUICompositeObject kDialog(nullptr, 0, 0, 800, 480);
    kDialog.SetXMLTag("GUICompositeObject");
    kDialog.AddObject(pkControl);
    for (const bool bBinary : {false, true})
    {
        std::vector<uint8_t> aBytes;
        if (bBinary)
        {
            zvtest::BinaryStreamBuilder kB;
            kB.FileHeader("Dialog", 1);
            zvtest::BuilderWriter kWriter(kB);
            kDialog.WriteToStream(true);
            aBytes = kB.Bytes();
        }
        else
        {
            zvtest::XmlStreamBuilder kB;
            kB.FileHeader("Dialog", 1);
            zvtest::BuilderWriter kWriter(kB);
            kDialog.WriteToStream(true);
            aBytes = kB.Bytes();
        }
        if (aBytes.size() + 1 >= 0x4000u)
        {
            continue;
        }
        std::string kPath = __FILE__;
        kPath = kPath.substr(0, kPath.rfind("/tests/")) + "/tests/fuzz/corpus/dialog/" + (bBinary ? "bin_" : "xml_") +
                kName + ".bin";
        std::ofstream kOut(kPath, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << kPath;
        kOut.put(bBinary ? 1 : 0);
        kOut.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    }
}

} // namespace

TEST_F(SeedTest, DISABLED_WriteDialogSeeds)
{
    CGUITabContainer* pkTabs = new CGUITabContainer();
    pkTabs->SetWidth(200);
    pkTabs->SetHeight(100);
    for (const char* pcText : {"one", "two"})
    {
        CGUITabItem* pkPage = new CGUITabItem();
        pkPage->SetText(Vok_String(pcText));
        pkTabs->AddObject(pkPage);
        new CGUIObject(pkPage, 5, 5, 10, 10);
    }
    WriteSeeds(pkTabs, "tabcontainer");

    CGUIComboBox* pkCombo = new CGUIComboBox();
    pkCombo->SetWidth(150);
    pkCombo->SetHeight(30);
    pkCombo->AddItem(Vok_String("a"), true);
    pkCombo->AddItem(Vok_String("b"), true);
    pkCombo->SetSelection(1);
    WriteSeeds(pkCombo, "combobox");

    CGUIExpandingComposite* pkSection = new CGUIExpandingComposite();
    pkSection->SetWidth(100);
    pkSection->SetHeight(80);
    pkSection->AddObject(new CGUIObject(nullptr, 0, 0, 20, 20));
    WriteSeeds(pkSection, "expandingcomposite");
}
