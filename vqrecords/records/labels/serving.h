#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// One line of text that describes a serving.
class VQ_API CVQObjectServingLine : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectServingLine, "ServingLine");

    VQ_VALUE(ELanguage, Language);
    VQ_VALUE(int, LineSize);
    VQ_VALUE(int, LineNumber);
    VQ_TEXT(Value);
};

/// The size of a serving in one unit.
class VQ_API CVQObjectServingSize : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectServingSize, "ServingSize");

    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
    VQ_VALUE(int, Value);
};

/// What a nutrition table says about a serving.
class VQ_API CVQObjectServingLines : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectServingLines, "ServingLines");

    VQ_LIST(CVQObjectServingLine, ServingLine);
    VQ_LIST(CVQObjectServingSize, ServingSize);
};
