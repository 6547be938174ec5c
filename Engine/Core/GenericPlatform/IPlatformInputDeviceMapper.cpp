/*
 * Keeps one table of input devices, each with the platform user it belongs to and its connection
 * state, and answers ownership queries from it. The platform layer writes through the two
 * Internal_ calls: one adds or updates a device, the other moves a known device to another user.
 * Both update the table first and broadcast afterwards, so a listener that queries the mapper
 * already sees the new state. The queries scan the table in the order devices were first reported.
 */
#include "GenericPlatform/IPlatformInputDeviceMapper.h"

#include "Logging/LogMacros.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogInputDeviceMapper, Log, All);

IPlatformInputDeviceMapper& IPlatformInputDeviceMapper::Get()
{
	static IPlatformInputDeviceMapper Instance;
	return Instance;
}

// Linear search by id. The pointer leads into Devices, so it holds only until an entry is added or
// the table is reset.
const IPlatformInputDeviceMapper::FDeviceEntry* IPlatformInputDeviceMapper::FindDevice(FInputDeviceId DeviceId) const
{
	return Devices.FindByPredicate([DeviceId](const FDeviceEntry& Entry) { return Entry.DeviceId == DeviceId; });
}

IPlatformInputDeviceMapper::FDeviceEntry* IPlatformInputDeviceMapper::FindDevice(FInputDeviceId DeviceId)
{
	return Devices.FindByPredicate([DeviceId](const FDeviceEntry& Entry) { return Entry.DeviceId == DeviceId; });
}

FPlatformUserId IPlatformInputDeviceMapper::GetUserForInputDevice(FInputDeviceId DeviceId) const
{
	const FDeviceEntry* Entry = FindDevice(DeviceId);
	return Entry ? Entry->UserId : PLATFORMUSERID_NONE;
}

// Skips the user's disconnected devices, so the answer moves to the next connected one in report
// order and moves back when the earlier device reconnects.
FInputDeviceId IPlatformInputDeviceMapper::GetPrimaryInputDeviceForUser(FPlatformUserId UserId) const
{
	const FDeviceEntry* Entry = Devices.FindByPredicate([UserId](const FDeviceEntry& Candidate)
	{
		return Candidate.UserId == UserId && Candidate.ConnectionState == EInputDeviceConnectionState::Connected;
	});
	return Entry ? Entry->DeviceId : INPUTDEVICEID_NONE;
}

int32 IPlatformInputDeviceMapper::GetAllInputDevicesForUser(FPlatformUserId UserId, TArray<FInputDeviceId>& OutInputDevices) const
{
	OutInputDevices.Reset();
	for (const FDeviceEntry& Entry : Devices)
	{
		if (Entry.UserId == UserId)
		{
			OutInputDevices.Add(Entry.DeviceId);
		}
	}
	return OutInputDevices.Num();
}

int32 IPlatformInputDeviceMapper::GetAllConnectedInputDevices(TArray<FInputDeviceId>& OutInputDevices) const
{
	OutInputDevices.Reset();
	for (const FDeviceEntry& Entry : Devices)
	{
		if (Entry.ConnectionState == EInputDeviceConnectionState::Connected)
		{
			OutInputDevices.Add(Entry.DeviceId);
		}
	}
	return OutInputDevices.Num();
}

EInputDeviceConnectionState IPlatformInputDeviceMapper::GetInputDeviceConnectionState(FInputDeviceId DeviceId) const
{
	const FDeviceEntry* Entry = FindDevice(DeviceId);
	return Entry ? Entry->ConnectionState : EInputDeviceConnectionState::Unknown;
}

// Reserves a number without adding an entry; the device stays unknown until it is mapped. After a
// platform-numbered device 5 is mapped into an empty table, the next id given out is 6.
FInputDeviceId IPlatformInputDeviceMapper::AllocateNewInputDeviceId()
{
	return FInputDeviceId::CreateFromInternalId(NextDeviceId++);
}

bool IPlatformInputDeviceMapper::Internal_MapInputDeviceToUser(FInputDeviceId DeviceId, FPlatformUserId UserId, EInputDeviceConnectionState ConnectionState)
{
	if (!DeviceId.IsValid())
	{
		UE_LOG(LogInputDeviceMapper, Warning, TEXT("Internal_MapInputDeviceToUser: invalid input device id %d; nothing changed"), DeviceId.GetId());
		return false;
	}
	FDeviceEntry* Entry = FindDevice(DeviceId);
	if (Entry == nullptr)
	{
		Entry = &Devices.Add_GetRef(FDeviceEntry());
		Entry->DeviceId = DeviceId;
		// A device the platform numbered itself must not be handed out again.
		NextDeviceId = std::max(NextDeviceId, DeviceId.GetId() + 1);
	}
	// A new entry starts with no user and state Unknown, so a first report of a connected device
	// counts as a change, while repeating the same report is silent.
	const bool bChanged = Entry->UserId != UserId || Entry->ConnectionState != ConnectionState;
	Entry->UserId = UserId;
	Entry->ConnectionState = ConnectionState;
	if (bChanged)
	{
		// Copies: a listener may report another device, which can move the entry.
		OnInputDeviceConnectionChange.Broadcast(ConnectionState, UserId, DeviceId);
	}
	return true;
}

bool IPlatformInputDeviceMapper::Internal_ChangeInputDeviceUserMapping(FInputDeviceId DeviceId, FPlatformUserId NewUserId, FPlatformUserId OldUserId)
{
	FDeviceEntry* Entry = FindDevice(DeviceId);
	if (Entry == nullptr)
	{
		UE_LOG(LogInputDeviceMapper, Warning, TEXT("Internal_ChangeInputDeviceUserMapping: unknown input device %d; nothing changed"), DeviceId.GetId());
		return false;
	}
	// The caller must name the present owner, so a re-pairing based on outdated knowledge cannot
	// take the device from its current user.
	if (Entry->UserId != OldUserId)
	{
		UE_LOG(LogInputDeviceMapper, Warning, TEXT("Internal_ChangeInputDeviceUserMapping: device %d belongs to user %d, not %d; nothing changed"),
			DeviceId.GetId(), Entry->UserId.GetInternalId(), OldUserId.GetInternalId());
		return false;
	}
	Entry->UserId = NewUserId;
	OnInputDevicePairingChange.Broadcast(DeviceId, NewUserId, OldUserId);
	return true;
}

// Numbering restarts at 0 as well, so ids handed out before the reset can come up again.
void IPlatformInputDeviceMapper::ResetDevices()
{
	Devices.Reset();
	NextDeviceId = 0;
}
