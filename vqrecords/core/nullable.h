#pragma once

// The value types of record fields. They are defined in platform/ because the XML layer reads into them.
#include <vqrecords/platform/nullable.h>
#include <vqrecords/platform/system_time.h>
