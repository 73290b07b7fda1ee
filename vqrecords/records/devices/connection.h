#pragma once

#include <vqrecords/core/record.h>

/// How the back office reaches a scale.
enum class EConnectType : int { Network = 0, Internet = 1 };
vq::EnumTexts TextsOf(EConnectType);
VQ_API bool ParseConnectType(const char* text, CNullable<EConnectType>& value);

/// A scale's address in the store's own network.
class VQ_API CVQObjectNetworkParams : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectNetworkParams, "NetworkParams");

    /// Held and copied, but not part of the XML.
    VQ_VALUE(EConnectType, Type) = EConnectType::Network;
    VQ_TEXT(Address);
    VQ_VALUE(int, Port);
};

/// A scale's address from outside the store.
class VQ_API CVQObjectInternetParams : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectInternetParams, "InternetParams");

    /// Held and copied, but not part of the XML.
    VQ_VALUE(EConnectType, Type) = EConnectType::Internet;
    VQ_TEXT(Address);
    VQ_VALUE(int, Port);
};

/// The addresses at which a scale answers.
class VQ_API CVQObjectConnectParams : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectConnectParams, "ConnectParams");

    VQ_CHILD(CVQObjectInternetParams, InternetParams);
    VQ_CHILD(CVQObjectNetworkParams, NetworkParams);
};
