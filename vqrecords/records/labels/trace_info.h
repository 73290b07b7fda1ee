#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// What a scale does when a batch is used beyond its limit.
enum class ETraceInfoControlData : int { Disabled = 0, Log = 1, Warn = 2, Deny = 3 };
vq::EnumTexts TextsOf(ETraceInfoControlData);
VQ_API bool ParseTraceInfoControlData(const char* text, CNullable<ETraceInfoControlData>& value);

/// How much of a batch there is, and how much has been sold.
class VQ_API CVQObjectTraceInfoControlData : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTraceInfoControlData, "ControlData");

    VQ_VALUE(ETraceInfoControlData, ControlType);
    VQ_VALUE(double, TotalAmount);
    VQ_VALUE(double, UsedAmount);
    VQ_VALUE(int, Limit);
    VQ_VALUE(_STSystemTime, FirstDate);
    VQ_VALUE(_STSystemTime, LastDate);
};

/// One line about a batch, such as where it comes from.
class VQ_API CVQObjectTraceInfoDescription : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTraceInfoDescription, "Description");

    VQ_VALUE(ELanguage, Language);
    VQ_TEXT(Header);
    VQ_VALUE(int, Index);
    VQ_TEXT(Text);
};

/// A traceable batch that applies to any item.
class VQ_API CVQObjectPublicTraceInfo : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectPublicTraceInfo, "PublicTraceInfo", EDataType::PublicTraceInfo);

    VQ_TEXT(TraceNo);
    VQ_VALUE(_STSystemTime, CreationDate);
    VQ_TEXT(TraceText);
    VQ_CHILD(CVQObjectTraceInfoControlData, ControlData);
    VQ_LIST(CVQObjectTraceInfoDescription, Descriptions);
    VQ_VALUE_BY_COPY(_STSystemTime, ExpiredDate);
};

/// One store's traceable batch, for certain items, departments or item groups.
class VQ_API CVQObjectPrivateTraceInfo : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectPrivateTraceInfo, "PrivateTraceInfo", EDataType::PrivateTraceInfo);

    VQ_TEXT(TraceID);
    VQ_VALUE(int, PluNo);
    VQ_VALUE(int, DepartmentID);
    VQ_TEXT(TraceNo);
    VQ_VALUE(_STSystemTime, CreationDate);
    VQ_TEXT(TraceText);
    VQ_CHILD(CVQObjectTraceInfoControlData, ControlData);
    VQ_LIST(CVQObjectTraceInfoDescription, Descriptions);
    VQ_VALUE_BY_COPY(_STSystemTime, ExpiredDate);
    /// Several IDs in one text, carried as it is. So is `ItemGroupIDs`.
    VQ_TEXT(DepartmentIDs);
    VQ_VALUE(int, ItemGroupID);
    VQ_TEXT(ItemGroupIDs);
};

/// A pair of master texts for trace information.
class VQ_API CVQObjectTraceDescription : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectTraceDescription, "TraceDescription", EDataType::TraceDescription);

    VQ_TEXT(TraceInfoTraceText);
    VQ_TEXT(TraceInfoDescription);
};
