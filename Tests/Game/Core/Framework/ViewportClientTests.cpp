// The game's viewport client on the running engine: gamepad presses by the viewport's key input and
// by the keys no widget took, the pad state through the engine's device, pairing and sign-in
// events, the profile switch through the platform's account picker, the release of held inputs
// after a disconnect, and the pad readout switched on from the command line.

#include "ViewportClientTestTypes.h"

#include "Core/Framework/MyViewportClient.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "GenericPlatform/IPlatformInputDeviceMapper.h"
#include "InputKeyEventArgs.h"
#include "Logging/OnScreenMessages.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/CoreDelegates.h"
#include "OnlineSubsystem/OnlineSubsystemNull.h"
#include "Player/FPPCharacter.h"
#include "TestWorld.h"
#include "Widgets/SWidget.h"

#include <gtest/gtest.h>

namespace ViewportClientTestsPrivate
{
const FPlatformUserId UserZero = FPlatformUserId::CreateFromInternalId(0);
const FPlatformUserId UserOne = FPlatformUserId::CreateFromInternalId(1);

// The command line as the program was started, put back after a test changed it.
class FScopedCommandLine
{
public:
	explicit FScopedCommandLine(const FString& Line) : Previous(FCommandLine::Get()) { FCommandLine::Set(*Line); }
	~FScopedCommandLine() { FCommandLine::Set(*Previous); }

private:
	FString Previous;
};

class FViewportClientTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		IPlatformInputDeviceMapper::Get().ResetDevices();
		FOnlineSubsystemNull::Get().ResetForTesting();
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
		FTestWorldOptions Options;
		Options.GameModeClass = AViewportClientTestMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetGameInstance()->GetFirstGamePlayer();
		ASSERT_NE(Player, nullptr);
		EngineClient = GEngine->GameViewport;
		Context = GEngine->GetWorldContextFromGameViewport(EngineClient);
		ASSERT_NE(Context, nullptr);
		Listener = NewObject<UViewportClientTestListener>();
		Listener->AddToRoot();
		Client = MakeClient();
	}

	void TearDown() override
	{
		if (Context)
		{
			GEngine->GameViewport = EngineClient;
			Context->GameViewport = EngineClient;
		}
		if (Player)
		{
			Player->ViewportClient = EngineClient;
			Player->SetControllerId(0);
		}
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		FSlateApplication::Get().ResetState();
		FOnlineSubsystemNull::Get().ResetForTesting();
		IPlatformInputDeviceMapper::Get().ResetDevices();
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
		World.Reset();
	}

	// A client made as the engine makes one, in the engine's place and the player's, heard by the
	// listener.
	UMyViewportClient* MakeClient()
	{
		UMyViewportClient* NewClient = NewObject<UMyViewportClient>(GEngine);
		NewClient->Init(*Context, World->GetGameInstance(), false);
		GEngine->GameViewport = NewClient;
		Context->GameViewport = NewClient;
		Player->ViewportClient = NewClient;
		NewClient->OnPadPressed.AddDynamic(Listener, &UViewportClientTestListener::HandlePadPressed);
		NewClient->OnPadStateChanged.AddDynamic(Listener, &UViewportClientTestListener::HandlePadStateChanged);
		NewClient->OnUserLoginStateChanged.AddDynamic(Listener, &UViewportClientTestListener::HandleUserLoginStateChanged);
		return NewClient;
	}

	// A pad of user 0, reported connected and confirmed as the game's.
	FInputDeviceId ConnectConfirmedPad()
	{
		IPlatformInputDeviceMapper& Mapper = IPlatformInputDeviceMapper::Get();
		const FInputDeviceId Pad = Mapper.AllocateNewInputDeviceId();
		Mapper.Internal_MapInputDeviceToUser(Pad, UserZero, EInputDeviceConnectionState::Connected);
		Client->SetCurrentPlatformUserId(UserZero);
		Client->TryToConfirmController(0, false);
		Listener->States.Reset();
		Listener->Logins.Reset();
		return Pad;
	}

	UViewportClientTestMenu* ShowFocusedMenu()
	{
		UViewportClientTestMenu* Menu = CreateWidget<UViewportClientTestMenu>(World->GetPlayerController(), UViewportClientTestMenu::StaticClass());
		Menu->AddToViewport();
		World->Step(1);
		FSlateApplication::Get().SetUserFocus(0, Menu);
		return Menu;
	}

	TUniquePtr<FTestWorld> World;
	ULocalPlayer* Player = nullptr;
	UGameViewportClient* EngineClient = nullptr;
	FWorldContext* Context = nullptr;
	UViewportClientTestListener* Listener = nullptr;
	UMyViewportClient* Client = nullptr;
};
}

using namespace ViewportClientTestsPrivate;
using FViewportClient = FViewportClientTest;

TEST_F(FViewportClient, StartsDisconnectedWithTheInitialScreen)
{
	EXPECT_EQ(Client->GamepadStatus, EGamepadStatus::Disconnected);
	EXPECT_TRUE(Client->bInitialScreenOn);
	EXPECT_FALSE(Client->bPadDisconnectedScreenOn);
	EXPECT_FALSE(Client->bDuringSwitchProfileProcess);
	EXPECT_FALSE(Client->GetCurrentPlatformUserId().IsValid());
	EXPECT_TRUE(Client->CurrentUserLogin.IsEmpty());
	// The class default object watches nothing: only the live client hears the pad lose its user.
	const FInputDeviceId Pad = ConnectConfirmedPad();
	ASSERT_TRUE(IPlatformInputDeviceMapper::Get().Internal_ChangeInputDeviceUserMapping(Pad, PLATFORMUSERID_NONE, UserZero));
	EXPECT_EQ(Client->GamepadStatus, EGamepadStatus::IncorrectUser);
	EXPECT_EQ(GetDefault<UMyViewportClient>()->GamepadStatus, EGamepadStatus::Disconnected);
}

// The viewport's key input: a gamepad key going down, unless the account picker is open; then
// the engine handles the key as usual (the other path is unplugged here).
TEST_F(FViewportClient, PadPressesThroughTheViewportKeyInput)
{
	struct FCase
	{
		const TCHAR* Name;
		FKey Key;
		EInputEvent Event;
		int32 ControllerId;
		bool bSwitching;
		TArray<FString> Expected;
	};
	const FCase Cases[] = {
		{TEXT("pad press"), EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 0, false, {TEXT("0 Gamepad_FaceButton_Bottom")}},
		{TEXT("press of another controller"), EKeys::Gamepad_DPad_Up, IE_Pressed, 2, false, {TEXT("2 Gamepad_DPad_Up")}},
		{TEXT("pad repeat"), EKeys::Gamepad_FaceButton_Bottom, IE_Repeat, 0, false, {}},
		{TEXT("pad release"), EKeys::Gamepad_FaceButton_Bottom, IE_Released, 0, false, {}},
		{TEXT("keyboard press"), EKeys::SpaceBar, IE_Pressed, 0, false, {}},
		{TEXT("mouse press"), EKeys::LeftMouseButton, IE_Pressed, 0, false, {}},
		{TEXT("pad press while the picker is open"), EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 0, true, {}},
	};
	FSlateApplication::Get().SetUnhandledKeyDownEventHandler(FOnKeyEvent());
	for (const FCase& Case : Cases)
	{
		Listener->Presses.Reset();
		Client->bDuringSwitchProfileProcess = Case.bSwitching;
		Client->InputKey(FInputKeyEventArgs(Case.ControllerId, Case.Key, Case.Event, Case.Event == IE_Released ? 0.f : 1.f));
		EXPECT_EQ(Listener->Presses, Case.Expected) << Case.Name;
	}
	Client->bDuringSwitchProfileProcess = false;

	// The engine still gets the key: the player input holds the pressed button.
	Client->InputKey(FInputKeyEventArgs(0, EKeys::Gamepad_FaceButton_Left, IE_Pressed, 1.f));
	World->Step(1);
	EXPECT_TRUE(World->GetPlayerController()->IsInputKeyDown(EKeys::Gamepad_FaceButton_Left));
}

// The keys that no widget, the game or navigation took: a gamepad key going down for the first
// time, unless the picker is open; the client never takes them.
TEST_F(FViewportClient, PadPressesThroughTheUnhandledKeys)
{
	struct FCase
	{
		const TCHAR* Name;
		FKey Key;
		uint32 UserIndex;
		bool bRepeat;
		bool bSwitching;
		TArray<FString> Expected;
	};
	// As in a menu: the game takes no key.
	Client->SetIgnoreInput(true);
	const FCase Cases[] = {
		{TEXT("pad press"), EKeys::Gamepad_Special_Right, 0, false, false, {TEXT("0 Gamepad_Special_Right")}},
		{TEXT("press of user 1"), EKeys::Gamepad_RightShoulder, 1, false, false, {TEXT("1 Gamepad_RightShoulder")}},
		{TEXT("pad repeat"), EKeys::Gamepad_Special_Right, 0, true, false, {}},
		{TEXT("keyboard press"), EKeys::F5, 0, false, false, {}},
		{TEXT("pad press while the picker is open"), EKeys::Gamepad_Special_Right, 0, false, true, {}},
	};
	for (const FCase& Case : Cases)
	{
		Listener->Presses.Reset();
		Client->bDuringSwitchProfileProcess = Case.bSwitching;
		const bool bTaken = FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(Case.Key, FModifierKeysState(), Case.UserIndex, Case.bRepeat));
		EXPECT_FALSE(bTaken) << Case.Name;
		EXPECT_EQ(Listener->Presses, Case.Expected) << Case.Name;
	}
}

// A focused menu: a pad button it keeps is still told by the viewport's key input; one it leaves
// reaches the unhandled keys as well.
TEST_F(FViewportClient, PadPressesWhileAMenuHasTheFocus)
{
	UViewportClientTestMenu* Menu = ShowFocusedMenu();
	ASSERT_TRUE(FSlateApplication::Get().HasUserFocus(Menu, 0));
	Client->SetIgnoreInput(true);

	Menu->bTakesKeys = true;
	Client->InputKey(FInputKeyEventArgs(0, EKeys::Gamepad_Special_Right, IE_Pressed, 1.f));
	EXPECT_EQ(Menu->KeysSeen, TArray<FString>({TEXT("Gamepad_Special_Right")}));
	EXPECT_EQ(Listener->Presses, TArray<FString>({TEXT("0 Gamepad_Special_Right")}));

	Menu->bTakesKeys = false;
	Listener->Presses.Reset();
	Client->InputKey(FInputKeyEventArgs(0, EKeys::Gamepad_Special_Right, IE_Pressed, 1.f));
	EXPECT_EQ(Listener->Presses, TArray<FString>({TEXT("0 Gamepad_Special_Right"), TEXT("0 Gamepad_Special_Right")}));

	Listener->Presses.Reset();
	EXPECT_FALSE(FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(EKeys::Gamepad_Special_Right, FModifierKeysState(), 0, false)));
	EXPECT_EQ(Listener->Presses, TArray<FString>({TEXT("0 Gamepad_Special_Right")}));
}

// Every way the pad stops being the game's, from a confirmed pad of user 0, with the account
// picker closed or open.
TEST_F(FViewportClient, PadStateFollowsTheDeviceAndSignInEvents)
{
	enum class EEvent : uint8
	{
		Disconnect,
		DisconnectOfUnknownUser,
		Reconnect,
		Unpair,
		PairAwayFromCurrent,
		PairToCurrent,
		LogoutOfCurrent,
		LogoutOfOther,
		LoginOfCurrent,
	};
	struct FCase
	{
		const TCHAR* Name;
		EEvent Event;
		bool bPickerOpen;
		TArray<EGamepadStatus> Expected;
		bool bKeepsCurrentUser;
	};
	using S = EGamepadStatus;
	const FCase Cases[] = {
		{TEXT("disconnect of a known user"), EEvent::Disconnect, false, {S::Disconnected}, true},
		{TEXT("disconnect with the picker open"), EEvent::Disconnect, true, {S::Disconnected}, true},
		{TEXT("disconnect of a user without a player"), EEvent::DisconnectOfUnknownUser, false, {}, true},
		{TEXT("a connection"), EEvent::Reconnect, false, {}, true},
		{TEXT("the pad lost its user"), EEvent::Unpair, false, {S::IncorrectUser}, true},
		{TEXT("the pad went from the current user to another"), EEvent::PairAwayFromCurrent, false, {S::IncorrectUser}, true},
		{TEXT("the pad came to the current user"), EEvent::PairToCurrent, false, {}, true},
		{TEXT("unpairing with the picker open"), EEvent::Unpair, true, {}, true},
		{TEXT("pairing away with the picker open"), EEvent::PairAwayFromCurrent, true, {}, true},
		{TEXT("logout of the current user"), EEvent::LogoutOfCurrent, false, {S::IncorrectUser}, false},
		{TEXT("logout of the current user with the picker open"), EEvent::LogoutOfCurrent, true, {S::IncorrectUser}, false},
		{TEXT("logout of another user"), EEvent::LogoutOfOther, false, {}, true},
		{TEXT("login of the current user"), EEvent::LoginOfCurrent, false, {}, true},
	};
	IPlatformInputDeviceMapper& Mapper = IPlatformInputDeviceMapper::Get();
	for (const FCase& Case : Cases)
	{
		Mapper.ResetDevices();
		const FInputDeviceId Pad = ConnectConfirmedPad();
		const FInputDeviceId OtherPad = Mapper.AllocateNewInputDeviceId();
		Mapper.Internal_MapInputDeviceToUser(OtherPad, FPlatformUserId::CreateFromInternalId(3), EInputDeviceConnectionState::Connected);
		Client->bDuringSwitchProfileProcess = Case.bPickerOpen;
		switch (Case.Event)
		{
		case EEvent::Disconnect: Mapper.Internal_MapInputDeviceToUser(Pad, UserZero, EInputDeviceConnectionState::Disconnected); break;
		case EEvent::DisconnectOfUnknownUser: Mapper.Internal_MapInputDeviceToUser(OtherPad, FPlatformUserId::CreateFromInternalId(3), EInputDeviceConnectionState::Disconnected); break;
		case EEvent::Reconnect: Mapper.Internal_MapInputDeviceToUser(Mapper.AllocateNewInputDeviceId(), UserZero, EInputDeviceConnectionState::Connected); break;
		case EEvent::Unpair: ASSERT_TRUE(Mapper.Internal_ChangeInputDeviceUserMapping(Pad, PLATFORMUSERID_NONE, UserZero)); break;
		case EEvent::PairAwayFromCurrent: ASSERT_TRUE(Mapper.Internal_ChangeInputDeviceUserMapping(Pad, UserOne, UserZero)); break;
		case EEvent::PairToCurrent: ASSERT_TRUE(Mapper.Internal_ChangeInputDeviceUserMapping(OtherPad, UserZero, FPlatformUserId::CreateFromInternalId(3))); break;
		case EEvent::LogoutOfCurrent: FCoreDelegates::OnUserLoginChangedEvent.Broadcast(false, UserZero, 0); break;
		case EEvent::LogoutOfOther: FCoreDelegates::OnUserLoginChangedEvent.Broadcast(false, UserOne, 1); break;
		case EEvent::LoginOfCurrent: FCoreDelegates::OnUserLoginChangedEvent.Broadcast(true, UserZero, 0); break;
		}
		EXPECT_EQ(Listener->States, Case.Expected) << Case.Name;
		EXPECT_EQ(Client->GamepadStatus, Case.Expected.IsEmpty() ? S::Connected : Case.Expected.Last()) << Case.Name;
		EXPECT_EQ(Client->GetCurrentPlatformUserId(), Case.bKeepsCurrentUser ? UserZero : PLATFORMUSERID_NONE) << Case.Name;
		EXPECT_TRUE(Listener->Logins.IsEmpty()) << Case.Name;
	}
}

// Confirming a pad brings the state back to Connected and says the user is signed in, once.
TEST_F(FViewportClient, ConfirmingThePadReturnsToConnected)
{
	EXPECT_TRUE(Client->TryToConfirmController(0, false));
	EXPECT_EQ(Client->GamepadStatus, EGamepadStatus::Connected);
	EXPECT_EQ(Listener->Logins, TArray<bool>({true}));
	EXPECT_TRUE(Client->TryToConfirmController(3, true));
	EXPECT_EQ(Listener->Logins, TArray<bool>({true}));

	// Each way out of Connected comes back the same way; the state is not told again on the way back.
	const FInputDeviceId Pad = ConnectConfirmedPad();
	IPlatformInputDeviceMapper::Get().Internal_MapInputDeviceToUser(Pad, UserZero, EInputDeviceConnectionState::Disconnected);
	EXPECT_TRUE(Client->TryToConfirmController(0, false));
	FCoreDelegates::OnUserLoginChangedEvent.Broadcast(false, UserZero, 0);
	EXPECT_TRUE(Client->TryToConfirmController(0, false));
	EXPECT_EQ(Client->GamepadStatus, EGamepadStatus::Connected);
	EXPECT_EQ(Listener->States, TArray<EGamepadStatus>({EGamepadStatus::Disconnected, EGamepadStatus::IncorrectUser}));
	EXPECT_EQ(Listener->Logins, TArray<bool>({true, true}));
}

// The account picker: opened for a controller (player 0's for a negative id), once at a time,
// closed by the platform; nothing without the platform's identity and overlay.
TEST_F(FViewportClient, SwitchProfileOpensTheAccountPickerOnce)
{
	FOnlineSubsystemNull& Online = FOnlineSubsystemNull::Get();
	IOnlineIdentityPtr Identity = Online.GetIdentityInterface();
	Player->SetControllerId(2);
	Online.SetHoldCallbacksForTesting(true);

	Client->SwitchProfile(-1);
	EXPECT_TRUE(Client->bDuringSwitchProfileProcess);
	EXPECT_EQ(Online.GetNumPendingCallbacks(), 1);
	Client->SwitchProfile(1);
	Client->SwitchProfile(-1);
	EXPECT_EQ(Online.GetNumPendingCallbacks(), 1);
	// Pad presses wait for the picker.
	Client->SetIgnoreInput(true);
	FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(EKeys::Gamepad_Special_Right, FModifierKeysState(), 0, false));
	Client->InputKey(FInputKeyEventArgs(0, EKeys::Gamepad_Special_Right, IE_Pressed, 1.f));
	EXPECT_TRUE(Listener->Presses.IsEmpty());
	Client->SetIgnoreInput(false);

	Online.SetHoldCallbacksForTesting(false);
	World->Step(2);
	EXPECT_FALSE(Client->bDuringSwitchProfileProcess);
	// The picker was for player 0's controller only.
	EXPECT_EQ(Identity->GetLoginStatus(2), ELoginStatus::LoggedIn);
	for (const int32 Other : {0, 1, 3})
	{
		EXPECT_EQ(Identity->GetLoginStatus(Other), ELoginStatus::NotLoggedIn) << Other;
	}

	// Another switch for a given controller.
	Client->SwitchProfile(1);
	EXPECT_TRUE(Client->bDuringSwitchProfileProcess);
	World->Step(2);
	EXPECT_FALSE(Client->bDuringSwitchProfileProcess);
	EXPECT_EQ(Identity->GetLoginStatus(1), ELoginStatus::LoggedIn);

	// A picker the platform cannot show never closes: the switch is over at once.
	Client->SwitchProfile(MAX_LOCAL_PLAYERS);
	EXPECT_FALSE(Client->bDuringSwitchProfileProcess);
	EXPECT_EQ(Online.GetNumPendingCallbacks(), 0);
}

TEST_F(FViewportClient, SwitchProfileNeedsThePlatformsIdentityAndOverlay)
{
	FString Previous;
	GConfig->GetString(TEXT("OnlineSubsystem"), TEXT("DefaultPlatformService"), Previous, GEngineIni);
	GConfig->SetString(TEXT("OnlineSubsystem"), TEXT("DefaultPlatformService"), TEXT("NoSuchPlatform"), GEngineIni);
	Client->SwitchProfile(0);
	Client->SwitchProfile(-1);
	GConfig->SetString(TEXT("OnlineSubsystem"), TEXT("DefaultPlatformService"), *Previous, GEngineIni);
	EXPECT_FALSE(Client->bDuringSwitchProfileProcess);
	EXPECT_EQ(FOnlineSubsystemNull::Get().GetNumPendingCallbacks(), 0);
}

// After a disconnect the player character lets go of what it held; without one nothing happens.
TEST_F(FViewportClient, DisconnectReleasesTheCharactersPendingInputs)
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(World->GetPlayerController()->GetPawn());
	ASSERT_NE(Character, nullptr);
	const int32 Before = Character->GetPendingInputReleaseCount();
	Client->ApplyDisconnectPendingActions();
	EXPECT_EQ(Character->GetPendingInputReleaseCount(), Before + 1);

	World->GetPlayerController()->UnPossess();
	Client->ApplyDisconnectPendingActions();
	EXPECT_EQ(Character->GetPendingInputReleaseCount(), Before + 1);
}

// "GamepadDebug=" exactly 1 switches the readout on; the console command changes nothing.
TEST_F(FViewportClient, ReadoutSwitchIsTheCommandLine)
{
	struct FCase
	{
		const TCHAR* CommandLine;
		bool bOn;
	};
	const FCase Cases[] = {
		{TEXT("-map=/Game/Maps/MAP_StartingMap GamepadDebug=1"), true},
		{TEXT("-GamepadDebug=1 -saved=/tmp/x"), true},
		{TEXT("GamepadDebug=2"), false},
		{TEXT("GamepadDebug=0"), false},
		{TEXT("GamepadDebug="), false},
		{TEXT("-map=/Game/Maps/MAP_StartingMap"), false},
	};
	for (const FCase& Case : Cases)
	{
		FScopedCommandLine CommandLine(Case.CommandLine);
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
		UMyViewportClient* Made = MakeClient();
		EXPECT_EQ(Made->IsGamepadDebugOn(), Case.bOn) << Case.CommandLine;
		Made->Draw(Made->Viewport, nullptr);
		EXPECT_EQ(FOnScreenDebugMessages::Get().Num(), Case.bOn ? 9 : 0) << Case.CommandLine;

		World->GetPlayerController()->ConsoleCommand(TEXT("ToggleGamePadDebug"), false);
		EXPECT_EQ(Made->IsGamepadDebugOn(), Case.bOn) << Case.CommandLine;
	}
	const FString Reply = World->GetPlayerController()->ConsoleCommand(TEXT("ToggleGamePadDebug"), false);
	EXPECT_FALSE(Reply.Contains(TEXT("Command not recognized"))) << *Reply;
}

// The nine readout lines, red, for one frame each, newest on top.
TEST_F(FViewportClient, ReadoutShowsThePadAndFocusState)
{
	FScopedCommandLine CommandLine(TEXT("GamepadDebug=1"));
	UMyViewportClient* Made = MakeClient();
	Made->CurrentUserLogin = TEXT("Wenna");
	Made->SetCurrentPlatformUserId(UserZero);
	Made->TryToConfirmController(0, false);
	Player->SetControllerId(1);
	World->SetPaused(true);
	UViewportClientTestMenu* Menu = ShowFocusedMenu();
	const FString MenuText = FSlateApplication::Get().GetUserFocusedWidget(0)->ToString();
	ASSERT_TRUE(MenuText.Contains(Menu->GetName()));

	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
	Made->Draw(Made->Viewport, nullptr);
	const TArray<FOnScreenDebugMessage> Lines = FOnScreenDebugMessages::Get().GetMessages();
	const FString Expected[] = {
		TEXT("USaveManagerComponent::UserIndex = 0"),
		TEXT("UMyViewportClient::CurrentPlatformUserId = 0"),
		TEXT("UMyViewportClient::CurrentUserLogin = Wenna"),
		TEXT("ULocalPlayer::ControllerId = 1"),
		TEXT("UMyViewportClient::GamepadStatus = 0 (0 = Connected, 1 = Disconnected, 2 = IncorrectUserUnhandled, 3 = IncorrectUser)"),
		TEXT("User Focused Widget for USaveManagerComponent::UserIndex = ") + MenuText,
		TEXT("Keyboard Focused Widget = ") + MenuText,
		TEXT("Game Paused = 1"),
		TEXT("Input Mode = EInputMode::GameOnly"),
	};
	ASSERT_EQ(Lines.Num(), 9);
	for (int32 Key = 1; Key <= 9; ++Key)
	{
		const FOnScreenDebugMessage& Line = Lines[9 - Key];
		EXPECT_EQ(Line.Key, uint64(Key));
		EXPECT_EQ(Line.Text, Expected[Key - 1]);
		EXPECT_EQ(Line.DisplayColor, FColor::Red);
		EXPECT_FLOAT_EQ(Line.TimeToDisplay, -1.f);
		EXPECT_EQ(Line.TextScale, FVector2D::UnitVector);
	}
	World->SetPaused(false);

	// Nobody focused, a signed-out user, and each input mode.
	FSlateApplication::Get().ClearAllUserFocus();
	FCoreDelegates::OnUserLoginChangedEvent.Broadcast(false, UserZero, 0);
	struct FMode
	{
		bool bIgnoreInput;
		EMouseCaptureMode Capture;
		const TCHAR* Text;
	};
	const FMode Modes[] = {
		{true, EMouseCaptureMode::NoCapture, TEXT("Input Mode = EInputMode::UIOnly")},
		{false, EMouseCaptureMode::CaptureDuringMouseDown, TEXT("Input Mode = EInputMode::GameAndUI")},
		{false, EMouseCaptureMode::CapturePermanently, TEXT("Input Mode = EInputMode::GameOnly")},
		{true, EMouseCaptureMode::CaptureDuringMouseDown, TEXT("Input Mode = EInputMode::GameOnly")},
		{false, EMouseCaptureMode::NoCapture, TEXT("Input Mode = EInputMode::GameOnly")},
	};
	for (const FMode& Mode : Modes)
	{
		Made->SetIgnoreInput(Mode.bIgnoreInput);
		Made->SetMouseCaptureMode(Mode.Capture);
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
		Made->Draw(Made->Viewport, nullptr);
		const TArray<FOnScreenDebugMessage> Drawn = FOnScreenDebugMessages::Get().GetMessages();
		ASSERT_EQ(Drawn.Num(), 9);
		EXPECT_EQ(Drawn[0].Text, Mode.Text);
		EXPECT_EQ(Drawn[1].Text, TEXT("Game Paused = 0"));
		EXPECT_EQ(Drawn[2].Text, TEXT("Keyboard Focused Widget = [nullptr]"));
		EXPECT_EQ(Drawn[3].Text, TEXT("User Focused Widget for USaveManagerComponent::UserIndex = [nullptr]"));
		EXPECT_EQ(Drawn[4].Text, TEXT("UMyViewportClient::GamepadStatus = 3 (0 = Connected, 1 = Disconnected, 2 = IncorrectUserUnhandled, 3 = IncorrectUser)"));
		EXPECT_EQ(Drawn[7].Text, TEXT("UMyViewportClient::CurrentPlatformUserId = -1"));
	}
	Made->SetIgnoreInput(false);
	Made->SetMouseCaptureMode(EMouseCaptureMode::CapturePermanently);
}
