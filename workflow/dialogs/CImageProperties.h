#pragma once

// "Image properties": what a picture node shows and where its area of the
// site's picture leads. "Get" beside the image file chooses a bitmap, which
// OK copies into the node's folder (the folder of the item that owns the
// diagram); "Get" beside the linked item chooses an item of the project.
// The address, the three scripts and the target frame are typed. Modal;
// only OK writes into the node.

#include "TolvaneDialog.h"

class CWF_Image;
class Item;
class Project;

class CImageProperties : public TolvaneDialog {
public:
    enum {
        IDD = 25852,
        IDC_URL = 1056,
        IDC_ON_MOUSE_OVER = 1057,
        IDC_GET_IMAGE = 1058,
        IDC_IMAGE_FILE = 1059,
        IDC_GET_ITEM = 1060,
        IDC_ON_MOUSE_OUT = 1062,
        IDC_ON_CLICK = 1063,
        IDC_TARGET = 1064,
        IDC_LINKED_ITEM = 1165,
    };

    // The linked item looked up by the node's key (none when the key is
    // empty or names no item of the project).
    CImageProperties(CWF_Image* node, Project* project, wxWindow* parent);

    // The chosen bitmap: its full path in the file's edit, copied at OK.
    void OnGetImageFile();
    // The item chooser over the whole project; its item becomes the linked one.
    void OnGetLinkedItem();
    // The texts read (one the code page lacks keeps the dialog open), the
    // chosen bitmap copied into the node's folder (a copy declined or failed
    // keeps the dialog open, as told), then the dialog ends with OK and the
    // node takes the file's name, the linked item's uid and the five texts.
    void OnOK() override;

    Item* getLinkedItem() const { return m_linkedItem; }

private:
    CWF_Image* m_node;
    Project* m_project;
    Item* m_linkedItem = nullptr;
    CString m_linkedItemName;
    // The node's file name, or the full path of the file chosen with "Get".
    CString m_picturePath;
    bool m_fileChosen = false;
    CString m_url;
    CString m_onMouseOver;
    CString m_onMouseOut;
    CString m_onClick;
    CString m_target;
};
