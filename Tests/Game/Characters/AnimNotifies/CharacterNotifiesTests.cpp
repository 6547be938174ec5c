// The character notifies through the notify driver on a character in a real game world: each one
// reaches its component (the ability system's events and shock-wave notification, the gamepad's
// force feedback, the main look-at, the thrower, the dialogue look-at, the movement mode and the
// locomotion state), and those that drive gameplay do nothing in an editor preview world.

#include "CharacterNotifiesTestTypes.h"
#include "TestWorld.h"

#include "AbilitySystemComponent.h"
#include "AnimNotifies/AnimNotifyDriver.h"
#include "Animation/AnimSequence.h"
#include "Characters/AnimNotifies/FreezeHeadRotationAnimNotify.h"
#include "Characters/AnimNotifies/GameplayEventAnimNotify.h"
#include "Characters/AnimNotifies/GetOffBikeAnimNotify.h"
#include "Characters/AnimNotifies/JetpackNotifyState.h"
#include "Characters/AnimNotifies/ShakeGamepadAnimNotify.h"
#include "Characters/AnimNotifies/ShockWaveAnimNotify.h"
#include "Characters/AnimNotifies/ThrowingAnimNotifyState.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/ForceFeedbackEffect.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Logging/ScopedLogCapture.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
// The transient package does not keep its objects alive, so the notify is returned in a strong
// pointer. Used as a temporary, as in MakeNotify<T>().Get(), it lives to the end of that full
// statement, long enough for one Fire.
template<class T>
TStrongObjectPtr<T> MakeNotify()
{
	return TStrongObjectPtr<T>(NewObject<T>(GetTransientPackage()));
}

// Gives each test its own world, a character with all the notify targets, and a driver that plays
// notifies on that character's mesh.
class CharacterNotifies : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Character = World->Spawn<ANotifyTestCharacter>();
		ASSERT_NE(Character, nullptr);
		Animation.Reset(NewObject<UAnimSequence>(GetTransientPackage()));
		// Longer than any time the tests hand the driver, the largest being 1.5.
		Animation->SequenceLength = 2.f;
		Driver = MakeUnique<FAnimNotifyDriver>(Character->GetMesh(), Animation.Get());
	}

	void TearDown() override
	{
		// The shake test leaves the gamepad flag on. It is cleared while the world still has its
		// controller.
		UGlobalFunctionLibrary::SetUsingController(World->GetPlayerController(), false);
		// The driver was built on a mesh that belongs to the world, so it goes first.
		Driver.Reset();
		World.Reset();
	}

	UCharacterMovementComponent* Movement() const { return Character->GetCharacterMovement(); }
	// Compares modes as plain numbers, which a failed check can print.
	uint8 ModeByte() const { return static_cast<uint8>(Movement()->MovementMode.GetValue()); }

	TUniquePtr<FTestWorld> World;
	// Owned by the world; not to be used once World is reset.
	ANotifyTestCharacter* Character = nullptr;
	TStrongObjectPtr<UAnimSequence> Animation;
	TUniquePtr<FAnimNotifyDriver> Driver;
};

// Watches the event at two places, the ability it triggers and the ability system's callback for
// the tag, so that both the activation and the number of sends are checked.
TEST_F(CharacterNotifies, GameplayEventTriggersTheOwnersAbilityWithTagAndInstigator)
{
	const FGameplayAbilitySpecHandle Handle = Character->Abilities->GiveAbility(FGameplayAbilitySpec(UNotifyTestAbility::StaticClass()));
	// Looks the instance up afresh at each call, since there may be none until the ability is
	// first activated.
	auto Ability = [&]() -> const UNotifyTestAbility*
	{
		const FGameplayAbilitySpec* Spec = Character->Abilities->FindAbilitySpecFromHandle(Handle);
		return Spec ? Cast<UNotifyTestAbility>(Spec->GetPrimaryInstance()) : nullptr;
	};
	int32 Heard = 0;
	Character->Abilities->GenericGameplayEventCallbacks.FindOrAdd(TAG_NotifyTest_Event_Jump).AddLambda([&Heard](const FGameplayEventData*) { ++Heard; });
	TStrongObjectPtr<UGameplayEventAnimNotify> Notify = MakeNotify<UGameplayEventAnimNotify>();

	// Another tag triggers nothing.
	Notify->GameplayEventTag = TAG_NotifyTest_Event_Other;
	Driver->Fire(Notify.Get(), 0.4f);
	// No instance yet and an instance that never ran are both right answers here.
	EXPECT_TRUE(Ability() == nullptr || Ability()->Activations == 0);

	Notify->GameplayEventTag = TAG_NotifyTest_Event_Jump;
	Driver->Fire(Notify.Get(), 0.4f);
	ASSERT_NE(Ability(), nullptr);
	EXPECT_EQ(Ability()->Activations, 1);
	EXPECT_EQ(Heard, 1);
	// Checked before the event is read, because LastEvent is also a default event when none was
	// passed.
	ASSERT_TRUE(Ability()->bHadEvent);
	const FGameplayEventData& Event = Ability()->LastEvent;
	EXPECT_EQ(Event.EventTag, FGameplayTag(TAG_NotifyTest_Event_Jump));
	EXPECT_EQ(Event.Instigator.Get(), Character);
	// The notify fills in only the tag and the instigator; these checks hold the remaining fields
	// to their defaults.
	EXPECT_EQ(Event.Target.Get(), nullptr);
	EXPECT_EQ(Event.OptionalObject.Get(), nullptr);
	EXPECT_TRUE(Event.InstigatorTags.IsEmpty());
	EXPECT_FLOAT_EQ(Event.EventMagnitude, 0.f);

	// An actor without an ability system: nothing is sent, and nothing complains.
	ACharacter* Plain = World->Spawn<ACharacter>();
	ASSERT_NE(Plain, nullptr);
	FAnimNotifyDriver PlainDriver(Plain->GetMesh(), Animation.Get());
	FScopedLogCapture Log;
	// The notify still carries the jump tag, so the missing ability system is the only thing that
	// differs from the send that worked.
	PlainDriver.Fire(Notify.Get());
	EXPECT_FALSE(Log.Contains(ELogVerbosity::Error, TEXT("ability system")));
}

// The effect must reach the controller only while the player is using a gamepad, and with the
// notify's three flags unchanged. The last case flips every flag, so a value that was fixed
// instead of passed on would show.
TEST_F(CharacterNotifies, ShakeGamepadPlaysOnTheFirstLocalPlayerOnlyWithAGamepad)
{
	APlayerController* Controller = World->GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	TStrongObjectPtr<UForceFeedbackEffect> Effect(NewObject<UForceFeedbackEffect>(GetTransientPackage()));
	TStrongObjectPtr<UShakeGamepadAnimNotify> Notify = MakeNotify<UShakeGamepadAnimNotify>();
	Notify->ShakeFeedbackEffect = Effect.Get();

	const struct
	{
		const TCHAR* Name;
		bool bGamepad;
		bool bIgnoreTimeDilation;
		bool bLooping;
		bool bPlayWhilePaused;
	} Cases[] = {
		{TEXT("mouse and keyboard"), false, true, false, false},
		{TEXT("gamepad, the defaults"), true, true, false, false},
		{TEXT("gamepad, every flag flipped"), true, false, true, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Empties the list so that the count after the fire belongs to this case alone.
		Controller->ActiveForceFeedbackEffects.Reset();
		UGlobalFunctionLibrary::SetUsingController(Controller, Case.bGamepad);
		Notify->bIgnoreTimeDilation = Case.bIgnoreTimeDilation;
		Notify->bLooping = Case.bLooping;
		Notify->bPlayWhilePaused = Case.bPlayWhilePaused;
		Driver->Fire(Notify.Get());
		if (!Case.bGamepad)
		{
			EXPECT_EQ(Controller->ActiveForceFeedbackEffects.Num(), 0);
			continue;
		}
		ASSERT_EQ(Controller->ActiveForceFeedbackEffects.Num(), 1);
		const FActiveForceFeedbackEffect& Played = Controller->ActiveForceFeedbackEffects[0];
		EXPECT_EQ(Played.ForceFeedbackEffect.Get(), Effect.Get());
		EXPECT_TRUE(Played.Parameters.Tag.IsNone());
		EXPECT_EQ(Played.Parameters.bIgnoreTimeDilation, Case.bIgnoreTimeDilation);
		EXPECT_EQ(Played.Parameters.bLooping, Case.bLooping);
		EXPECT_EQ(Played.Parameters.bPlayWhilePaused, Case.bPlayWhilePaused);
	}
	// Untagged, so a second shake plays beside the first instead of replacing it.
	Driver->Fire(Notify.Get());
	// Counts on the loop's last case, which had the gamepad on and left its one effect in the
	// list: that one and this make 2.
	EXPECT_EQ(Controller->ActiveForceFeedbackEffects.Num(), 2);
}

TEST_F(CharacterNotifies, ShockWaveBroadcastsTheAbilitySystemsNotification)
{
	TStrongObjectPtr<UNotifyTestShockWaveListener> Listener(NewObject<UNotifyTestShockWaveListener>());
	Character->Abilities->ShockwaveAnticipationEndDelegate.AddDynamic(Listener.Get(), &UNotifyTestShockWaveListener::OnShockwaveAnticipationEnd);
	// A reference to the listener's counter, so each check below reads the current count.
	const int32& Heard = Listener->Heard;
	TStrongObjectPtr<UShockWaveAnimNotify> Notify = MakeNotify<UShockWaveAnimNotify>();
	Driver->Fire(Notify.Get(), 1.2f);
	EXPECT_EQ(Heard, 1);

	// Without the game's ability system there is nobody to tell.
	ACharacter* Plain = World->Spawn<ACharacter>();
	ASSERT_NE(Plain, nullptr);
	// The driver lives only for this statement. The listener is still bound to the first
	// character, so a count of 1 means nothing was broadcast there.
	FAnimNotifyDriver(Plain->GetMesh(), Animation.Get()).Fire(Notify.Get());
	EXPECT_EQ(Heard, 1);
}

TEST_F(CharacterNotifies, GetOffBikeLetsTheMainLookAtTurnTheBody)
{
	// Both flags start false on both components, so one that is true afterwards was set by the
	// notify. The cast gives the two list entries one type.
	for (ULookAtComponent* LookAt : {Character->LookAt.Get(), static_cast<ULookAtComponent*>(Character->DialogueLookAt.Get())})
	{
		LookAt->bAllowActorRotation = false;
		LookAt->bFocusOnTargetWhenMoving = false;
	}
	Driver->Fire(MakeNotify<UGetOffBikeAnimNotify>().Get());
	EXPECT_TRUE(Character->LookAt->bAllowActorRotation);
	EXPECT_TRUE(Character->LookAt->bFocusOnTargetWhenMoving);
	// Only the main one.
	EXPECT_FALSE(Character->DialogueLookAt->bAllowActorRotation);
	EXPECT_FALSE(Character->DialogueLookAt->bFocusOnTargetWhenMoving);
}

// The begin moves the thrower to THROWING and the end to FINALIZE. Between the two, the notify
// object remembers which thrower it began on, and the later steps test that memory.
TEST_F(CharacterNotifies, ThrowingWindowThrowsAndFinalisesTheThrowerItRemembers)
{
	TStrongObjectPtr<UThrowingAnimNotifyState> State = MakeNotify<UThrowingAnimNotifyState>();
	UThrowerComponent* Thrower = Character->Thrower;
	ASSERT_EQ(Thrower->GetThrowingState(), EThrowingState::IDLE);
	Driver->Begin(State.Get(), 0.2f, 0.6f);
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::THROWING);
	Driver->End(State.Get());
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::FINALIZE);

	// The same notify object plays next on a character without a thrower: its window forgets the
	// first thrower, which keeps the state it has reached since.
	Thrower->SetState(EThrowingState::COOLDOWN);
	ACharacter* Plain = World->Spawn<ACharacter>();
	ASSERT_NE(Plain, nullptr);
	FAnimNotifyDriver PlainDriver(Plain->GetMesh(), Animation.Get());
	// Plays a whole window, begin and end. The begin finds no thrower and has to drop the one
	// remembered from the first character.
	PlainDriver.Window(State.Get());
	// Had the first thrower still been remembered, this end would have moved it from COOLDOWN to
	// FINALIZE.
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::COOLDOWN);

	// A thrower that is gone by the end is left alone.
	Driver->Begin(State.Get());
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::THROWING);
	// Destroying the component does not free it at once; the memory stays until a garbage
	// collection, so the state can still be read below.
	Thrower->DestroyComponent();
	Driver->End(State.Get());
	// FINALIZE here would mean that the end had written to the destroyed thrower.
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::THROWING);
}

TEST_F(CharacterNotifies, FreezeHeadRotationHoldsTheDialogueHeadForTheWindow)
{
	TStrongObjectPtr<UFreezeHeadRotationAnimNotify> State = MakeNotify<UFreezeHeadRotationAnimNotify>();
	ASSERT_FALSE(Character->DialogueLookAt->bFreezeHeadRotation);
	Driver->Begin(State.Get(), 0.f, 1.5f);
	EXPECT_TRUE(Character->DialogueLookAt->bFreezeHeadRotation);
	// A tick inside the window must not release the head early; only the end does.
	Driver->Tick(State.Get(), 0.5f);
	EXPECT_TRUE(Character->DialogueLookAt->bFreezeHeadRotation);
	Driver->End(State.Get());
	EXPECT_FALSE(Character->DialogueLookAt->bFreezeHeadRotation);
}

// The begin saves the movement mode and writes another, walking for a take-off and flying for a
// landing; the end writes the saved one back. The locomotion state changes only at the end, and
// only if the throw receiver is idle. A free take-off thus goes from flying to walking and back to
// flying, and the locomotion from Grounded to InAir.
TEST_F(CharacterNotifies, JetpackForcesTheModeByteForTheWindowAndEntersTheLocomotionState)
{
	TStrongObjectPtr<UJetpackNotifyState> State = MakeNotify<UJetpackNotifyState>();
	const struct
	{
		const TCHAR* Name;
		EInAirActionState Action;
		EMovementMode Before;
		EThrowingState Receiver;
		EALS_MovementState LocomotionBefore;
		EMovementMode DuringWindow;
		EALS_MovementState LocomotionAfter;
	} Cases[] = {
		{TEXT("take-off, free"), EInAirActionState::TAKE_OFF, MOVE_Flying, EThrowingState::IDLE, EALS_MovementState::Grounded, MOVE_Walking,
			EALS_MovementState::InAir},
		{TEXT("landing, free"), EInAirActionState::LANDING, MOVE_Walking, EThrowingState::IDLE, EALS_MovementState::InAir, MOVE_Flying,
			EALS_MovementState::Grounded},
		// Held by a thrower: the locomotion keeps its state. The falling mode written back does not
		// reach the locomotion either (it would go in air on a real mode change).
		{TEXT("landing, being thrown"), EInAirActionState::LANDING, MOVE_Falling, EThrowingState::THROWING, EALS_MovementState::Grounded, MOVE_Flying,
			EALS_MovementState::Grounded},
		{TEXT("take-off, being held"), EInAirActionState::TAKE_OFF, MOVE_Flying, EThrowingState::HOLDING, EALS_MovementState::Grounded, MOVE_Walking,
			EALS_MovementState::Grounded},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Written straight to the field: SetMovementMode would announce the change, and the
		// locomotion could react to it before the window begins.
		Movement()->MovementMode = Case.Before;
		Character->ThrowReceiver->SetState(Case.Receiver);
		// Set last, so the case starts from this state whatever the lines above or the case before
		// have done.
		Character->Locomotion->SetMovementState(Case.LocomotionBefore);
		State->InAirActionState = Case.Action;

		Driver->Begin(State.Get(), 0.f, 0.8f);
		EXPECT_EQ(ModeByte(), static_cast<uint8>(Case.DuringWindow));
		// The begin changes the movement byte only; the locomotion waits for the end.
		EXPECT_EQ(Character->Locomotion->EMovementState, Case.LocomotionBefore);
		Driver->End(State.Get());
		EXPECT_EQ(ModeByte(), static_cast<uint8>(Case.Before));
		// Of the two cases with a busy receiver, the take-off is the one that proves the
		// locomotion is held back: with an idle receiver it would end InAir.
		EXPECT_EQ(Character->Locomotion->EMovementState, Case.LocomotionAfter);
	}

	// The window forgets the movement at its end: a second end writes nothing.
	Movement()->MovementMode = MOVE_Swimming;
	Driver->End(State.Get());
	// A movement still remembered would get the last case's flying mode back here, in place of
	// swimming.
	EXPECT_EQ(ModeByte(), static_cast<uint8>(MOVE_Swimming));
}

// Removes the receiver and then the movement component, and checks that the end still does the
// part it can.
TEST_F(CharacterNotifies, JetpackWithoutReceiverOrMovementLeavesWhatIsMissingAlone)
{
	TStrongObjectPtr<UJetpackNotifyState> State = MakeNotify<UJetpackNotifyState>();
	State->InAirActionState = EInAirActionState::TAKE_OFF;
	Movement()->MovementMode = MOVE_Flying;

	// No throw receiver: the mode comes back, the locomotion stays as it was.
	Character->ThrowReceiver->DestroyComponent();
	Driver->Begin(State.Get());
	Driver->End(State.Get());
	EXPECT_EQ(ModeByte(), static_cast<uint8>(MOVE_Flying));
	// A take-off with an idle receiver would give InAir, so a missing receiver counts as a reason
	// not to change the state.
	EXPECT_EQ(Character->Locomotion->EMovementState, EALS_MovementState::Grounded);

	// The movement gone by the end: its byte keeps the window's value.
	Driver->Begin(State.Get());
	// Kept in a local so the byte can be read after the component is destroyed.
	UCharacterMovementComponent* Gone = Movement();
	EXPECT_EQ(ModeByte(), static_cast<uint8>(MOVE_Walking));
	Gone->DestroyComponent();
	Driver->End(State.Get());
	// Flying here would mean that the end had written the saved mode into the destroyed component.
	EXPECT_EQ(static_cast<uint8>(Gone->MovementMode.GetValue()), static_cast<uint8>(MOVE_Walking));
}

// Outside a game world the notifies that drive gameplay do nothing; the shock wave and the head
// freeze act in any world.
TEST_F(CharacterNotifies, InAnEditorPreviewOnlyTheAnyWorldNotifiesAct)
{
	// A second world beside the fixture's, of a type that is not a game world. The engine is not
	// told of it, and DestroyWorld at the end is passed the same false.
	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName(TEXT("CharacterNotifiesPreview")));
	ASSERT_NE(Preview, nullptr);
	ANotifyTestCharacter* Previewed = Preview->SpawnActor<ANotifyTestCharacter>();
	ASSERT_NE(Previewed, nullptr);
	int32 Events = 0;
	// Listening to the tag is enough to see an event, so no ability has to be granted.
	Previewed->Abilities->GenericGameplayEventCallbacks.FindOrAdd(TAG_NotifyTest_Event_Jump).AddLambda([&Events](const FGameplayEventData*) { ++Events; });
	TStrongObjectPtr<UNotifyTestShockWaveListener> ShockWaveListener(NewObject<UNotifyTestShockWaveListener>());
	Previewed->Abilities->ShockwaveAnticipationEndDelegate.AddDynamic(ShockWaveListener.Get(), &UNotifyTestShockWaveListener::OnShockwaveAnticipationEnd);
	const int32& ShockWaves = ShockWaveListener->Heard;
	Previewed->LookAt->bAllowActorRotation = false;
	Previewed->LookAt->bFocusOnTargetWhenMoving = false;
	// Falling is neither of the modes a jetpack window writes, walking or flying, so either one
	// would show.
	Previewed->GetCharacterMovement()->MovementMode = MOVE_Falling;
	{
		// The inner scope ends the driver and the notifies before the world they were played in is
		// destroyed.
		FAnimNotifyDriver PreviewDriver(Previewed->GetMesh(), Animation.Get());

		TStrongObjectPtr<UGameplayEventAnimNotify> Event = MakeNotify<UGameplayEventAnimNotify>();
		Event->GameplayEventTag = TAG_NotifyTest_Event_Jump;
		PreviewDriver.Fire(Event.Get());
		EXPECT_EQ(Events, 0);

		PreviewDriver.Fire(MakeNotify<UGetOffBikeAnimNotify>().Get());
		EXPECT_FALSE(Previewed->LookAt->bAllowActorRotation);
		EXPECT_FALSE(Previewed->LookAt->bFocusOnTargetWhenMoving);

		TStrongObjectPtr<UThrowingAnimNotifyState> Throwing = MakeNotify<UThrowingAnimNotifyState>();
		PreviewDriver.Begin(Throwing.Get());
		// In a game world this would be THROWING, and FINALIZE after the end.
		EXPECT_EQ(Previewed->Thrower->GetThrowingState(), EThrowingState::IDLE);
		PreviewDriver.End(Throwing.Get());
		EXPECT_EQ(Previewed->Thrower->GetThrowingState(), EThrowingState::IDLE);

		TStrongObjectPtr<UJetpackNotifyState> Jetpack = MakeNotify<UJetpackNotifyState>();
		PreviewDriver.Begin(Jetpack.Get());
		EXPECT_EQ(Previewed->GetCharacterMovement()->MovementMode.GetValue(), MOVE_Falling);
		PreviewDriver.End(Jetpack.Get());
		EXPECT_EQ(Previewed->GetCharacterMovement()->MovementMode.GetValue(), MOVE_Falling);
		// The receiver is idle on this character, so it is the kind of world, not a thrower, that
		// keeps the state unchanged.
		EXPECT_EQ(Previewed->Locomotion->EMovementState, EALS_MovementState::Grounded);

		PreviewDriver.Fire(MakeNotify<UShockWaveAnimNotify>().Get());
		// The same character that ignored the notifies above does broadcast here, which also shows
		// that the driver reaches it.
		EXPECT_EQ(ShockWaves, 1);

		TStrongObjectPtr<UFreezeHeadRotationAnimNotify> Freeze = MakeNotify<UFreezeHeadRotationAnimNotify>();
		PreviewDriver.Begin(Freeze.Get());
		EXPECT_TRUE(Previewed->DialogueLookAt->bFreezeHeadRotation);
		PreviewDriver.End(Freeze.Get());
		EXPECT_FALSE(Previewed->DialogueLookAt->bFreezeHeadRotation);
	}
	// The world was created by hand, so it has to be destroyed by hand; the fixture knows only its
	// own.
	Preview->DestroyWorld(false);
}
}
