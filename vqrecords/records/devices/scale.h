#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/records/devices/connection.h>

#include <map>
#include <string>

/// The model of a scale.
enum class EScaleType : int {
    Tolven = 0,
    Quarin = 1,
    Morrowfen = 2,
    Veska = 3,
    Veskan = 4,
    Orrin = 5,
    Palu = 6,
    Palune = 7,
    Tessel = 8,
    Tessaro = 9,
    Fimmer = 10,
    Oskelund = 11,
    WendralFive = 12,
    WendralSeven = 13,
    Unknown = 14,
    Brumelo = 15,
    Istrane = 16,
    CaslowFive = 17,
    CaslowEight = 18,
};
vq::EnumTexts TextsOf(EScaleType);
VQ_API bool ScaleTypeToString(EScaleType value, char*& text);
VQ_API bool StringToScaleType(const char* text, EScaleType& value);
VQ_API bool ParseScaleType(const char* text, CNullable<EScaleType>& value);

/// A scale of the store: what it is, where it stands and how it is reached.
class VQ_API CVQObjectScale : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectScale, "Scale", EDataType::Scale);

    /// More than 80 bytes stop a read, as do more than 1024 of `DataFile`.
    VQ_TEXT(DeviceID);
    VQ_VALUE(int, ScaleNo);
    VQ_TEXT(ScaleName);
    VQ_VALUE(EScaleType, ScaleType);
    VQ_VALUE(EConnectType, ConnectType);
    VQ_CHILD(CVQObjectConnectParams, ConnectParams);
    VQ_TEXT(MacAddress);
    VQ_VALUE(int, DecimalDigits) = 2;
    VQ_VALUE(bool, Enabled) = true;
    VQ_TEXT(CODName);
    VQ_TEXT(RouteID);
    VQ_TEXT(AdditionalConfig);
    VQ_TEXT(SubType);
    VQ_TEXT(DepartmentIDs);
    VQ_TEXT(SerialNo);
    VQ_VALUE(_STSystemTime, InstallDate);
    VQ_TEXT(BoothNo);
    VQ_VALUE(int, LabelNo);
    VQ_TEXT(ItemGroupIDs);

public:
    /// The host's own settings: never null, copied with the record, and not part of the XML.
    std::map<std::string, std::string>* Configs() const { return &m_Configs; }
    void Configs(std::map<std::string, std::string>* value);

protected:
    mutable std::map<std::string, std::string> m_Configs;
};

/// The scales of a store under one element.
class VQ_API CVQObjectScales : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectScales, "Scales");

    VQ_LIST(CVQObjectScale, Scales);
};

/// A route by which a device is reached.
class VQ_API CVQObjectRoute : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRoute, "Route");

    /// More than 80 bytes stop a read, as do more than 1024 of `DataFile`.
    VQ_TEXT(DeviceID);
    VQ_VALUE(int, RouteNo);
    VQ_TEXT(RouteName);
    VQ_TEXT(MacAddress);
    VQ_TEXT(DataFile);
    /// Held and copied, but not part of the XML.
    VQ_TEXT(CODName);
    VQ_TEXT(AdditionalConfig);

public:
    /// The host's own settings: never null, copied with the record, and not part of the XML.
    std::map<std::string, std::string>* Configs() const { return &m_Configs; }
    void Configs(std::map<std::string, std::string>* value);

protected:
    mutable std::map<std::string, std::string> m_Configs;
};
