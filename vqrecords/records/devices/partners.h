#pragma once

#include <vqrecords/core/record.h>

/// A partner that delivers for the store.
class VQ_API CVQObjectDelivery : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectDelivery, "Delivery", EDataType::Delivery);

    VQ_VALUE(int, DeliveryID);
    VQ_TEXT(DeliveryName);
};

/// A partner that the store buys from.
class VQ_API CVQObjectSupplier : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectSupplier, "Supplier", EDataType::Supplier);

    VQ_VALUE(int, SupplierID);
    VQ_TEXT(SupplierName);
};

/// A key-account customer of the store.
class VQ_API CVQObjectKACustomer : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectKACustomer, "KACustomer", EDataType::KACustomer);

    VQ_VALUE(int, KACustomerID);
    VQ_TEXT(KACustomerName);
};
