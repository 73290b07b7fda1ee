#pragma once

#include <vqrecords/core/record.h>

/// A circle of operators with the same rights. Its password is plain data, and is never logged.
class VQ_API CVQObjectAccessRightsDomain : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectAccessRightsDomain, "Domain");

    VQ_TEXT(Text);
    VQ_VALUE(int, Index);
    VQ_TEXT(Password);
    VQ_TEXT(DomainName);
};

/// A function of a scale, and who may use it.
class VQ_API CVQObjectAccessRightsFunction : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectAccessRightsFunction, "Function");

    VQ_TEXT(FunctionName);
    VQ_TEXT(LocalName);
    VQ_TEXT(ADS);
};

/// An entry of a scale's menu, with its submenu. A tree is read and written as deep as XML may nest.
class VQ_API CVQObjectAccessRightsMenuNode : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectAccessRightsMenuNode, "MenuNode");

    // Only carried from reading to writing.
    vq::OwnedText m_NodeName;
    vq::OwnedText m_Number;
    vq::OwnedText m_LocalName;
    vq::OwnedText m_ADS;

    VQ_LIST(CVQObjectAccessRightsMenuNode, MenuNodes);
};

/// Who may reach which menus and functions of a scale. Its XML has no store and no flags.
class VQ_API CVQObjectAccessRights : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectAccessRights, "AccessRights", EDataType::AccessRights);

    VQ_LIST(CVQObjectAccessRightsDomain, Domains);
    VQ_LIST(CVQObjectAccessRightsFunction, Functions);
    VQ_LIST(CVQObjectAccessRightsMenuNode, MenuNodes);
};
