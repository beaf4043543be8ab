/*
 * Specialises the pop panel for the history list: the constructor passes the list to the base
 * panel and names the button, and Dress hands it the skin's pictures and the layout's places.
 */
#include "scores/PopPluginHistory.h"

#include "resources/TemplateImageResMgr.h"
#include "scores/PluginHistoryScore.h"

TPopPluginHistory::TPopPluginHistory(QWidget* Parent, TPluginHistoryScore* History)
    : TPopPluginPanel(Parent, History) {
    Button()->setObjectName("PopHistoryBtn"); // named after its skin picture
}

void TPopPluginHistory::Dress(const TTemplateImageResMgr& Images, const TConfigHistoryList& Layout) {
    SetPictures(Images.PopHistoryBtn, Images.PopHistoryBack);
    SetPlaces(Layout.BtnHide, Layout.BtnUp, Layout.PngBack, Layout.List);
}
