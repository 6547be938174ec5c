#include "Curves/KeyHandle.h"

#include <atomic>

namespace KeyHandlePrivate
{
// Zero is the invalid handle; every new handle takes the next number.
std::atomic<uint32> LastKeyHandleIndex{0};
}

FKeyHandle::FKeyHandle()
	: Index(++KeyHandlePrivate::LastKeyHandleIndex)
{
}
