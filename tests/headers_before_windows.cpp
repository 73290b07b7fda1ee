// No name of ours may upset the Windows headers.
#include <vqrecords/vqrecords.h>

#include <windows.h>
