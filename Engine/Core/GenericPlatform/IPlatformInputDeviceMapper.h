#pragma once

// IPlatformInputDeviceMapper: which input devices are connected and which platform user each
// belongs to. The platform layer reports connections and re-pairings through the Internal_
// calls (tests do the same); game code listens to the two change events and asks who owns what.
// Game thread only.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "GenericPlatform/InputDeviceId.h"
#include "GenericPlatform/PlatformUserId.h"

enum class EInputDeviceConnectionState : uint8
{
	// Never reported.
	Unknown,
	Invalid,
	Disconnected,
	Connected,
};

// New state, the device's user, the device.
DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnUserInputDeviceConnectionChange, EInputDeviceConnectionState, FPlatformUserId, FInputDeviceId);
// The device, its new user (none when it lost its user), its previous user.
DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnUserInputDevicePairingChange, FInputDeviceId, FPlatformUserId, FPlatformUserId);

class CORE_API IPlatformInputDeviceMapper
{
public:
	static IPlatformInputDeviceMapper& Get();

	// None for a device never mapped.
	FPlatformUserId GetUserForInputDevice(FInputDeviceId DeviceId) const;
	// The user's first mapped device still connected, else none.
	FInputDeviceId GetPrimaryInputDeviceForUser(FPlatformUserId UserId) const;
	// Devices mapped to the user, connected or not, in the order they were first reported.
	int32 GetAllInputDevicesForUser(FPlatformUserId UserId, TArray<FInputDeviceId>& OutInputDevices) const;
	int32 GetAllConnectedInputDevices(TArray<FInputDeviceId>& OutInputDevices) const;
	EInputDeviceConnectionState GetInputDeviceConnectionState(FInputDeviceId DeviceId) const;
	// The user signed in first on this machine.
	FPlatformUserId GetPrimaryPlatformUser() const { return FPlatformUserId::CreateFromInternalId(0); }

	// An id no reported device has used yet.
	FInputDeviceId AllocateNewInputDeviceId();

	// The platform reports a device's state and user; the connection event fires when either
	// changed. An invalid device id warns and returns false.
	bool Internal_MapInputDeviceToUser(FInputDeviceId DeviceId, FPlatformUserId UserId, EInputDeviceConnectionState ConnectionState);
	// The platform re-pairs a known device from OldUserId to NewUserId (none unpairs it); the
	// pairing event fires. An unknown device, or an OldUserId that is not its user, warns and
	// returns false with nothing changed.
	bool Internal_ChangeInputDeviceUserMapping(FInputDeviceId DeviceId, FPlatformUserId NewUserId, FPlatformUserId OldUserId);

	FOnUserInputDeviceConnectionChange& GetOnInputDeviceConnectionChange() { return OnInputDeviceConnectionChange; }
	FOnUserInputDevicePairingChange& GetOnInputDevicePairingChange() { return OnInputDevicePairingChange; }

	// Tests: forget every device (listeners stay bound).
	void ResetDevices();

private:
	struct FDeviceEntry
	{
		FInputDeviceId DeviceId;
		FPlatformUserId UserId;
		EInputDeviceConnectionState ConnectionState = EInputDeviceConnectionState::Unknown;
	};

	const FDeviceEntry* FindDevice(FInputDeviceId DeviceId) const;
	FDeviceEntry* FindDevice(FInputDeviceId DeviceId);

	// In the order devices were first reported, so "primary" is stable.
	TArray<FDeviceEntry> Devices;
	int32 NextDeviceId = 0;
	FOnUserInputDeviceConnectionChange OnInputDeviceConnectionChange;
	FOnUserInputDevicePairingChange OnInputDevicePairingChange;
};
