/*
 * Keeps the open scopes of each thread as a linked stack: the constructor stores the previous
 * scope in Outer and becomes current, and the destructor puts Outer back. Scopes must therefore
 * close in reverse order, on the thread that opened them.
 */
#include "GenericPlatform/InputDeviceScope.h"

namespace InputDeviceScopePrivate
{
const FInputDeviceScope*& CurrentScope()
{
	thread_local const FInputDeviceScope* Current = nullptr;
	return Current;
}
}

FInputDeviceScope::FInputDeviceScope(IInputDevice* InInputDevice, FName InInputDeviceName, int32 InHardwareDeviceHandle, FString InHardwareDeviceIdentifier)
	: InputDevice(InInputDevice)
	, InputDeviceName(InInputDeviceName)
	, HardwareDeviceHandle(InHardwareDeviceHandle)
	, HardwareDeviceIdentifier(MoveTemp(InHardwareDeviceIdentifier))
	, Outer(InputDeviceScopePrivate::CurrentScope())
{
	InputDeviceScopePrivate::CurrentScope() = this;
}

FInputDeviceScope::~FInputDeviceScope()
{
	InputDeviceScopePrivate::CurrentScope() = Outer;
}

const FInputDeviceScope* FInputDeviceScope::GetCurrent()
{
	return InputDeviceScopePrivate::CurrentScope();
}
