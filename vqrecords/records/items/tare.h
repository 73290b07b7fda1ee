#pragma once

#include <vqrecords/core/record.h>

/// The unit of a tare: a weight, or a percentage of what is weighed.
enum class EUnitOfMeasureTare : int { KGM = 0, GRM = 1, LBR = 2, PCT = 3 };
vq::EnumTexts TextsOf(EUnitOfMeasureTare);
VQ_API bool ParseUnitOfMeasureTare(const char* text, CNullable<EUnitOfMeasureTare>& value);

/// The weight of a container, which the scale subtracts.
class VQ_API CVQObjectTareWeight : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectTareWeight, "TareWeight");

    VQ_VALUE(double, Weight);
    VQ_VALUE(int, Index);
    VQ_TEXT(TareName);
    VQ_VALUE(EUnitOfMeasureTare, UnitOfMeasureCode);
};

/// A numbered tare that items refer to.
class VQ_API CVQObjectTare : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectTare, "Tare", EDataType::Tare);

    VQ_VALUE(int, TareID);
    /// Held and copied, but not part of the XML.
    VQ_VALUE(int, DepartmentID);
    VQ_CHILD(CVQObjectTareWeight, TareWeight);
};

/// An item's reference to a numbered tare.
class VQ_API CVQObjectPluTareID : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPluTareID, "TareID");

    VQ_VALUE(int, TareID);
};

/// The tares of an item: references to numbered ones, and weights of its own.
class VQ_API CVQObjectPluTares : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPluTares, "Tares");

    VQ_LIST(CVQObjectPluTareID, TareIDs);
    VQ_LIST(CVQObjectTareWeight, TareWeights);

public:
    /// Whether both lists are empty; an item writes its tares only when they are not. Never null.
    CNullable<bool> IsEmpty() const;
};
