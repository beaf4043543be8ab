// Dressing the chat from the skin: its place (the layout's rectangle), background picture, split point and
// transparent colour, the view's and the input's spaces and colours, the history picture, the four buttons'
// pictures and spaces, the twelve line colours, the emoticon pictures and their hint texts. The pictures
// are copied, the image lists referenced (the image manager keeps them for the table's lifetime).
#pragma once

class TPluginChat50;
class TTemplateImageResMgr;
class TTemplatePicConfigMgr;

void DressPluginChat(TPluginChat50& Panel, const TTemplatePicConfigMgr& Layout,
                     const TTemplateImageResMgr& Images);
