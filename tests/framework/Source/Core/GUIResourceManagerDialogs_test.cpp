// Resources requested by the objects of two dialogs: each object requests its
// image when it is read and frees it when it is destroyed, so an image stays
// loaded while any dialog still uses it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Factory/DialogFixture.h"
#include "GUIComponentManager.h"
#include "GUIFactory.h"
#include "GUIFactoryManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"

namespace
{

// Class ID that ImageUserFactory turns into an ImageUser; ImageUserRecord writes it as the
// ControlClassID of each record.
const ControlClassID_t ceImageUserID = static_cast<ControlClassID_t>(1000);

// An object that shows one image: it requests the image while it is read and
// frees it when it goes.
class ImageUser : public CGUIObject
{
public:
    // Pairs with the request in ReadFromStream. An object that was never read still holds
    // DUMMY_IMAGE, and the manager ignores a free of that ID, as IDZeroOfEveryKindDoesNothing
    // shows.
    ~ImageUser() override { CGUIComponentManager::GetInstance().GetResourceManager().FreeImageResource(m_eImage); }
    void ReadFromStream() override
    {
        // The base part is read first because ImageUserRecord writes the object body before the
        // "Image" field, so the reader is at that field only after this call.
        CGUIObject::ReadFromStream();
        m_eImage = CGUIStreamReader::GetInstance().ReadImageID("Image");
        // One request per read object. With both dialogs loaded, image 1 has a count of 3 and
        // image 2 a count of 1.
        CGUIComponentManager::GetInstance().GetResourceManager().RequestImageResource(m_eImage);
    }

private:
    ImageResource_t m_eImage = DUMMY_IMAGE;
};

class ImageUserFactory : public CGUIFactory
{
protected:
    CGUIObject* CreateControl(const ControlClassID_t& eID) override
    {
        // Only ceImageUserID is built here; every other class ID gives nullptr.
        return (eID == ceImageUserID) ? new ImageUser() : nullptr;
    }
};

// Records image loads and unloads.
class LoadRecordingGfxWrap : public zvtest::RecordingGfxWrap
{
public:
    // Answers from the same set that LoadImgImpl fills and UnloadImg empties.
    bool ImageExists(ImageResource_t eID) override { return m_kLoaded.count(eID) != 0; }
    std::vector<std::string> m_akCalls;

protected:
    void LoadImgImpl(const Vok_String&, const ImageResource_t& eID) override
    {
        m_akCalls.push_back("Load " + std::to_string(eID));
        m_kLoaded.insert(eID);
    }
    void UnloadImg(const ImageResource_t& eID) override
    {
        // An ID that was not loaded is not recorded, so a second unload of the same ID adds
        // nothing to m_akCalls.
        if (m_kLoaded.erase(eID) != 0)
        {
            m_akCalls.push_back("Unload " + std::to_string(eID));
        }
    }

private:
    std::set<int> m_kLoaded;
};

// Writes one ImageUser between comment tags: the class ID, the common object body with the given
// object ID, then the image ID that ReadFromStream reads.
void ImageUserRecord(zvtest::StreamBuilder& rkB, int iObjectID, int iImage)
{
    rkB.CommentTag("ImageUser").Int("ControlClassID", ceImageUserID);
    dialogtest::ObjectBody(rkB, iObjectID, 0.0f);
    rkB.Int("Image", iImage);
    rkB.CommentTag("/ImageUser");
}

// First dialog: two users of image 1 and one of image 2; second dialog: one
// user of image 1.
void FirstDialog(zvtest::StreamBuilder& rkB)
{
    rkB.FileHeader("Dialog", 1);
    // Composite 10 announces three children, one for each ImageUserRecord that follows.
    dialogtest::CompositeBegin(rkB, 10, 0.0f, 3);
    ImageUserRecord(rkB, 11, 1);
    ImageUserRecord(rkB, 12, 1);
    ImageUserRecord(rkB, 13, 2);
    dialogtest::CompositeEnd(rkB);
}

void SecondDialog(zvtest::StreamBuilder& rkB)
{
    rkB.FileHeader("Dialog", 1);
    dialogtest::CompositeBegin(rkB, 20, 0.0f, 1);
    ImageUserRecord(rkB, 21, 1);
    dialogtest::CompositeEnd(rkB);
}

TEST(ResourcesAcrossDialogs, ImagesAreRequestedAndFreedInPairsAcrossTwoDialogs)
{
    // Starts with no resource manager, so the one fetched below begins with empty counts.
    CGUIResourceManager::DeleteInstance();
    LoadRecordingGfxWrap* pkGfx = new LoadRecordingGfxWrap();
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler* pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    CGUIFactoryManager::CreateInstance();
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
    // Added next to the standard factory so that the composite records and the ImageUser records
    // can both be built.
    rkFactories.AddUserFactory(new ImageUserFactory(), true);

    // The first dialog in the XML form, the second in the binary form.
    zvtest::XmlStreamBuilder kFirst;
    FirstDialog(kFirst);
    zvtest::BinaryStreamBuilder kSecond;
    SecondDialog(kSecond);
    zvtest::ResourceImageBuilder kImage;
    kImage.Add("first.xml", kFirst.Bytes());
    kImage.Add("second.bin", kSecond.Bytes());
    const std::vector<uint8_t> aImage = kImage.Build();
    ASSERT_TRUE(pkFiles->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));

    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    rkResources.RegisterImageResource("one.png", static_cast<ImageResource_t>(1), false);
    rkResources.RegisterImageResource("two.png", static_cast<ImageResource_t>(2), false);
    // Drops anything recorded while the paths were registered, so only loads caused by the dialogs
    // are compared.
    pkGfx->m_akCalls.clear();

    std::unique_ptr<CGUIObject> pkFirst;
    {
        // This XML reader exists only while first.xml is loaded and is destroyed before the binary
        // reader for second.bin is made.
        CGUIStreamReaderXML kReader;
        pkFirst.reset(rkFactories.LoadDialogFromFile("first.xml"));
    }
    std::unique_ptr<CGUIObject> pkSecond;
    {
        CGUIStreamReaderBinary kReader;
        pkSecond.reset(rkFactories.LoadDialogFromFile("second.bin"));
    }
    ASSERT_NE(nullptr, pkFirst);
    ASSERT_NE(nullptr, pkSecond);
    // Image 1 gets three requests but loads once, on the first; image 2 loads on its single
    // request.
    EXPECT_EQ(std::vector<std::string>({"Load 1", "Load 2"}), pkGfx->m_akCalls);

    pkGfx->m_akCalls.clear();
    // Freeing the first dialog takes image 1 from 3 to 1 and image 2 from 1 to 0, so only image 2
    // is unloaded.
    pkFirst.reset();
    EXPECT_EQ(std::vector<std::string>({"Unload 2"}), pkGfx->m_akCalls);
    pkSecond.reset();
    // The second dialog held the last request on image 1, so its release brings that count to 0.
    EXPECT_EQ(std::vector<std::string>({"Unload 2", "Unload 1"}), pkGfx->m_akCalls);

    CGUIFactoryManager::DeleteInstance();
    CGUIResourceManager::DeleteInstance();
    // The file handler and the graphics wrapper are deleted last, after the managers that used
    // them.
    delete pkFiles;
    delete pkGfx;
}

} // namespace
