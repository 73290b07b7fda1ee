// No macro of the Windows headers may upset ours.
#include <windows.h>

#include <vqrecords/vqrecords.h>
