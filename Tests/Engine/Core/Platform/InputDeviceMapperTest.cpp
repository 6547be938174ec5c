// Input devices and platform users: connection, pairing and login events reach their bound
// handlers in the order the platform reported them, and the mapping answers match each step.

#include "GenericPlatform/IPlatformInputDeviceMapper.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/CoreDelegates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Supplies the last word of each connection line. Unknown has no case of its own and comes out
// through the default.
const char* StateName(EInputDeviceConnectionState State)
{
	switch (State)
	{
	case EInputDeviceConnectionState::Connected: return "connected";
	case EInputDeviceConnectionState::Disconnected: return "disconnected";
	case EInputDeviceConnectionState::Invalid: return "invalid";
	default: return "unknown";
	}
}

// Listens the way a viewport client does: one handler per event, each writing one line.
struct FDeviceEventListener
{
	// The delegates keep a raw pointer to this object and do not own it. The handles saved here
	// are what the destructor uses to unbind, so a listener must not be copied or moved while
	// bound.
	FDeviceEventListener()
	{
		IPlatformInputDeviceMapper& Mapper = IPlatformInputDeviceMapper::Get();
		ConnectionHandle = Mapper.GetOnInputDeviceConnectionChange().AddRaw(this, &FDeviceEventListener::OnConnectionChange);
		PairingHandle = Mapper.GetOnInputDevicePairingChange().AddRaw(this, &FDeviceEventListener::OnPairingChange);
		LoginHandle = FCoreDelegates::OnUserLoginChangedEvent.AddRaw(this, &FDeviceEventListener::OnUserLoginChange);
	}
	~FDeviceEventListener()
	{
		IPlatformInputDeviceMapper& Mapper = IPlatformInputDeviceMapper::Get();
		Mapper.GetOnInputDeviceConnectionChange().Remove(ConnectionHandle);
		Mapper.GetOnInputDevicePairingChange().Remove(PairingHandle);
		FCoreDelegates::OnUserLoginChangedEvent.Remove(LoginHandle);
	}

	void OnConnectionChange(EInputDeviceConnectionState State, FPlatformUserId User, FInputDeviceId Device)
	{
		Events.push_back("connection device " + std::to_string(Device.GetId()) + " user " + std::to_string(User.GetInternalId()) + " " + StateName(State));
	}
	// The new user arrives before the previous one, but the line is written in time order: device
	// 1 going from user 0 to user 1 reads "0 -> 1".
	void OnPairingChange(FInputDeviceId Device, FPlatformUserId NewUser, FPlatformUserId PreviousUser)
	{
		Events.push_back("pairing device " + std::to_string(Device.GetId()) + " user " + std::to_string(PreviousUser.GetInternalId()) + " -> " + std::to_string(NewUser.GetInternalId()));
	}
	void OnUserLoginChange(bool bLoggingIn, FPlatformUserId User, int32 UserIndex)
	{
		Events.push_back(std::string("login user ") + std::to_string(User.GetInternalId()) + " index " + std::to_string(UserIndex) + (bLoggingIn ? " in" : " out"));
	}

	// All three handlers append to this one list, which is how the order between different kinds
	// of event can be checked.
	std::vector<std::string> Events;
	FDelegateHandle ConnectionHandle;
	FDelegateHandle PairingHandle;
	FDelegateHandle LoginHandle;
};

const FPlatformUserId UserA = FPlatformUserId::CreateFromInternalId(0);
const FPlatformUserId UserB = FPlatformUserId::CreateFromInternalId(1);
}

// The mapper is one object shared by the whole process. Resetting it before each test makes device
// ids start from 0 again, which the expected numbers rely on, and resetting it afterwards leaves
// nothing behind for other tests.
class InputDeviceMapperTest : public ::testing::Test
{
protected:
	void SetUp() override { Mapper.ResetDevices(); }
	void TearDown() override { Mapper.ResetDevices(); }

	// Copies the ids into a standard vector of plain numbers, which compares directly with the
	// expected lists and prints readably on failure.
	std::vector<int32> DevicesOf(FPlatformUserId User) const
	{
		TArray<FInputDeviceId> Devices;
		Mapper.GetAllInputDevicesForUser(User, Devices);
		std::vector<int32> Ids;
		for (const FInputDeviceId& Device : Devices)
		{
			Ids.push_back(Device.GetId());
		}
		return Ids;
	}

	IPlatformInputDeviceMapper& Mapper = IPlatformInputDeviceMapper::Get();
};

TEST_F(InputDeviceMapperTest, ConnectionPairingAndLoginEventsReachTheHandlerInOrder)
{
	FDeviceEventListener Listener;
	const FInputDeviceId Pad = Mapper.AllocateNewInputDeviceId();
	const FInputDeviceId SecondPad = Mapper.AllocateNewInputDeviceId();
	ASSERT_NE(Pad, SecondPad);
	// Allocating an id does not report a device: until the first mapping call its state is
	// unknown.
	EXPECT_EQ(Mapper.GetInputDeviceConnectionState(Pad), EInputDeviceConnectionState::Unknown);
	EXPECT_EQ(Mapper.GetPrimaryPlatformUser(), UserA);

	// One reported change and the full answer expected after it. A primary device of -1 means that
	// the user has no connected one.
	struct FStep
	{
		const char* Name;
		std::function<bool()> Report;
		std::vector<int32> DevicesOfA;
		std::vector<int32> DevicesOfB;
		int32 PrimaryOfA;
	};
	// Each step starts from the state the one before it left, so the order is part of the test.
	// Unplugging keeps the first pad in its user's list and only removes it as primary; the list
	// empties when the pad is re-paired to no user. A login event by itself changes no mapping. In
	// the re-pairing calls the new user comes before the old one.
	const FStep Steps[] = {
		{ "first pad plugged in", [&] { return Mapper.Internal_MapInputDeviceToUser(Pad, UserA, EInputDeviceConnectionState::Connected); }, { 0 }, {}, 0 },
		{ "second pad plugged in", [&] { return Mapper.Internal_MapInputDeviceToUser(SecondPad, UserA, EInputDeviceConnectionState::Connected); }, { 0, 1 }, {}, 0 },
		{ "second pad handed to the other user", [&] { return Mapper.Internal_ChangeInputDeviceUserMapping(SecondPad, UserB, UserA); }, { 0 }, { 1 }, 0 },
		{ "first pad unplugged", [&] { return Mapper.Internal_MapInputDeviceToUser(Pad, UserA, EInputDeviceConnectionState::Disconnected); }, { 0 }, { 1 }, -1 },
		{ "first pad loses its user", [&] { return Mapper.Internal_ChangeInputDeviceUserMapping(Pad, PLATFORMUSERID_NONE, UserA); }, {}, { 1 }, -1 },
		{ "first user signs out", [&] { FCoreDelegates::OnUserLoginChangedEvent.Broadcast(false, UserA, 0); return true; }, {}, { 1 }, -1 },
		{ "first user signs in again with the first pad", [&] {
			// The login goes out before the pad is mapped, and the expected lines must show the
			// same order.
			FCoreDelegates::OnUserLoginChangedEvent.Broadcast(true, UserA, 0);
			return Mapper.Internal_MapInputDeviceToUser(Pad, UserA, EInputDeviceConnectionState::Connected);
		}, { 0 }, { 1 }, 0 },
		{ "the same report again changes nothing", [&] { return Mapper.Internal_MapInputDeviceToUser(Pad, UserA, EInputDeviceConnectionState::Connected); }, { 0 }, { 1 }, 0 },
	};
	for (const FStep& Step : Steps)
	{
		// Stops the test on failure, as later steps would only repeat the error from a wrong
		// state.
		ASSERT_TRUE(Step.Report()) << Step.Name;
		EXPECT_EQ(DevicesOf(UserA), Step.DevicesOfA) << Step.Name;
		EXPECT_EQ(DevicesOf(UserB), Step.DevicesOfB) << Step.Name;
		EXPECT_EQ(Mapper.GetPrimaryInputDeviceForUser(UserA).GetId(), Step.PrimaryOfA) << Step.Name;
	}

	// Eight steps and eight lines, but not one each: signing in again with the pad gives two, and
	// the repeated report gives none. Mapping the pad back to its user appears as a connection
	// only, with no pairing line.
	const std::vector<std::string> Expected = {
		"connection device 0 user 0 connected",
		"connection device 1 user 0 connected",
		"pairing device 1 user 0 -> 1",
		"connection device 0 user 0 disconnected",
		"pairing device 0 user 0 -> -1",
		"login user 0 index 0 out",
		"login user 0 index 0 in",
		"connection device 0 user 0 connected",
	};
	EXPECT_EQ(Listener.Events, Expected);
	EXPECT_EQ(Mapper.GetUserForInputDevice(SecondPad), UserB);
	TArray<FInputDeviceId> Connected;
	EXPECT_EQ(Mapper.GetAllConnectedInputDevices(Connected), 2);
}

TEST_F(InputDeviceMapperTest, AReportTheMappingCannotTakeWarnsAndFiresNothing)
{
	const FInputDeviceId Pad = Mapper.AllocateNewInputDeviceId();
	ASSERT_TRUE(Mapper.Internal_MapInputDeviceToUser(Pad, UserA, EInputDeviceConnectionState::Connected));
	// Bound after the pad is connected, so that the valid report above is not recorded and the
	// list can be expected to stay empty.
	FDeviceEventListener Listener;

	struct FCase
	{
		const char* Name;
		std::function<bool()> Report;
	};
	// The last case names a known device, but gives UserB as its current owner while it belongs to
	// UserA. A wrong previous user is enough to refuse the change.
	const FCase Cases[] = {
		{ "a device without an id", [&] { return Mapper.Internal_MapInputDeviceToUser(INPUTDEVICEID_NONE, UserA, EInputDeviceConnectionState::Connected); } },
		{ "re-pairing a device never reported", [&] { return Mapper.Internal_ChangeInputDeviceUserMapping(FInputDeviceId::CreateFromInternalId(42), UserB, UserA); } },
		{ "re-pairing from a user the device does not belong to", [&] { return Mapper.Internal_ChangeInputDeviceUserMapping(Pad, UserA, UserB); } },
	};
	for (const FCase& Case : Cases)
	{
		// A new capture for each case, so the count of one warning belongs to that case alone.
		FScopedLogCapture Log;
		EXPECT_FALSE(Case.Report()) << Case.Name;
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1) << Case.Name;
		EXPECT_EQ(Mapper.GetUserForInputDevice(Pad), UserA) << Case.Name;
		EXPECT_EQ(Mapper.GetInputDeviceConnectionState(Pad), EInputDeviceConnectionState::Connected) << Case.Name;
	}
	EXPECT_TRUE(Listener.Events.empty());
	// The refused re-pairing must not have created an entry for device 42 as a side effect.
	EXPECT_EQ(Mapper.GetUserForInputDevice(FInputDeviceId::CreateFromInternalId(42)), PLATFORMUSERID_NONE);
}

TEST_F(InputDeviceMapperTest, ADeviceNumberedByThePlatformIsNeverAllocatedAgain)
{
	ASSERT_TRUE(Mapper.Internal_MapInputDeviceToUser(FInputDeviceId::CreateFromInternalId(5), UserA, EInputDeviceConnectionState::Connected));
	// Allocation continues above the highest id seen, here 5. Merely counting the devices would
	// give 1, and could later run into the platform's own number.
	EXPECT_EQ(Mapper.AllocateNewInputDeviceId().GetId(), 6);
}
