/*
 * Owns a list of decoder entries. DeInit, which the destructor also runs, deletes each decoder and
 * then empties the list.
 */
#include "GUIImageLoader.h"

#include "GUIComponentManager.h"

CGUIImageLoader::~CGUIImageLoader()
{
    DeInit();
}

void CGUIImageLoader::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteImageLoader();
}

void CGUIImageLoader::DeInit()
{
    for (Vok_TListDoubleLinked<ImageDecoderEntry_t>::Iterator kIter = m_kDecoderList.GetBegin(); kIter.IsValid();
         ++kIter)
    {
        ImageDecoderEntry_t& rkEntry = *kIter;
        delete rkEntry.m_pkImageDecoder;
        rkEntry.m_pkImageDecoder = nullptr;
    }
    m_kDecoderList.RemoveAll();
}
