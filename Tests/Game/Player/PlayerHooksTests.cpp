// The player-side component hooks in a running world: the debug control component's camera and
// crouch actions through real input, the detective mode's enemy panel and its teardown, the
// greyed-out dialogue options passive, the VR widget component's tick, the new-game-plus items and
// the distance dialogue's timer.

#include "Camera/CameraComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/WidgetComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerInput.h"
#include "GameplayTagsManager.h"
#include "HUD/EnemyInfo.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/PlayerControlComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Player/VR/VRInteractionWidgetComponent.h"
#include "PlayerHooksTestTypes.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "TimerManager.h"
#include "UObject/UnrealType.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/ChipItem.h"

#include <gtest/gtest.h>

namespace PlayerHooksTestsPrivate
{
// The log is a function-local static because the chip handler captures nothing and can't reach the
// fixture. It outlives a single test, so whoever compares it must reset it first.
TArray<FString>& ChipLog()
{
	static TArray<FString> Log;
	return Log;
}

// A chip blueprint whose roll writes its range to the log.
UClass* LoggingChipClass()
{
	// The class is built on the first call and then shared by later callers. The static is a raw
	// pointer that garbage collection can't see, hence the AddToRoot below.
	static UClass* Class = nullptr;
	if (Class)
	{
		return Class;
	}
	Class = UClass::CreateDerivedClass(AChipItem::StaticClass(), nullptr, TEXT("PlayerHooksChip_C"));
	Class->AddToRoot();
	// The parameters are looked up by property name in the raw parameter block, so their order in
	// the signature doesn't matter. Boost is read at the moment of the roll: a chip rolled with
	// Max 3 and Min 0 before being boosted logs "RandomizeChip 3 0 boost 0".
	Class->SetFunctionHandler(TEXT("RandomizeChip"), [](UObject* Context, void* Parms) {
		UFunction* Function = Context->FindFunction(TEXT("RandomizeChip"));
		const int32 Max = *Function->FindPropertyByName(TEXT("MaxType"))->ContainerPtrToValuePtr<int32>(Parms);
		const int32 Min = *Function->FindPropertyByName(TEXT("MinType"))->ContainerPtrToValuePtr<int32>(Parms);
		ChipLog().Add(FString::Printf(TEXT("RandomizeChip %d %d boost %d"), Max, Min, Cast<AChipItem>(Context)->Boost));
	});
	return Class;
}

// Gives each test a new world running the hook game mode, with the player controller already cast
// to the game's class.
class FPlayerHooksTest : public ::testing::Test
{
protected:
	// A failed ASSERT here makes the test framework skip the test body, so tests can use World and
	// Controller without checking them again.
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerHooksGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		ChipLog().Reset();
	}

	void TearDown() override
	{
		World.Reset();
	}

	// Spawns an actor in two halves so that Prepare can set properties after construction but
	// before begin play. If the spawn fails, Prepare isn't called and null is returned, which
	// callers must check.
	template<class T>
	T* SpawnDeferred(const FVector& Location, TFunction<void(T&)> Prepare)
	{
		T* Actor = World->GetWorld()->SpawnActorDeferred<T>(T::StaticClass(), FTransform(Location));
		if (Actor)
		{
			Prepare(*Actor);
			Actor->FinishSpawning(FTransform(Location));
		}
		return Actor;
	}

	TUniquePtr<FTestWorld> World;
	// Not owned here: the controller belongs to World and mustn't be used once World is reset.
	AMyPlayerController* Controller = nullptr;
};
} // namespace PlayerHooksTestsPrivate

using namespace PlayerHooksTestsPrivate;

// ---- Debug control ----

class FPlayerControlTest : public FPlayerHooksTest
{
protected:
	// The pawn's control component listens on the player's input; F5 and F6 are its two actions.
	template<class T>
	T* SpawnDriven()
	{
		T* Pawn = World->Spawn<T>(T::StaticClass(), FTransform(FVector(1000.0, 0.0, 200.0)));
		if (!Pawn)
		{
			return nullptr;
		}
		// The pawn isn't possessed, so its bindings go into a separate input component pushed on
		// the controller's stack. That is how key presses on the player reach the pawn's Control.
		UInputComponent* Input = NewObject<UInputComponent>(Controller);
		Pawn->Control->SetupInputBindings(Input);
		Controller->PushInputComponent(Input);
		Controller->PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("DbgDetachCamera"), EKeys::F5));
		Controller->PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("DbgCrouch"), EKeys::F6));
		// The rebuild makes the two new mappings take effect. Passing false keeps them; true would
		// restore the project's default mappings and drop them.
		Controller->PlayerInput->ForceRebuildingKeyMaps(false);
		World->Step();
		return Pawn;
	}

	// Runs two frames after the tap, so the input has been processed by the time the caller checks
	// the result.
	void Tap(const FKey& Key)
	{
		World->TapKey(Key);
		World->Step(2);
	}
};

TEST_F(FPlayerControlTest, DetachingTwiceReturnsTheCameraToTheMeshLookingAtThePawn)
{
	APlayerHooksDrivenPawn* Pawn = SpawnDriven<APlayerHooksDrivenPawn>();
	ASSERT_NE(Pawn, nullptr);
	UCameraComponent* Camera = Pawn->Camera;
	// Taken before the first tap as the reference for every later position. With the mesh at the
	// pawn's origin it is the pawn's (1000, 0, 200) plus the camera offset (-300, 0, 150), so
	// (700, 0, 350).
	const FVector Start = Camera->GetComponentLocation();

	Tap(EKeys::F5);
	EXPECT_TRUE(Pawn->Control->IsCameraDetached());
	EXPECT_EQ(Camera->GetAttachParent(), nullptr);
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(Start, 0.01)) << "its world place is kept";

	// The pawn walks off without its camera.
	Pawn->SetActorLocation(FVector(1400.0, 300.0, 200.0));
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(Start, 0.01));

	Tap(EKeys::F5);
	EXPECT_FALSE(Pawn->Control->IsCameraDetached());
	EXPECT_EQ(Camera->GetAttachParent(), Pawn->GetMesh());
	EXPECT_EQ(Camera->GetAttachSocketName(), NAME_None);
	// Reattaching keeps the world position instead of snapping back to the old offset behind the
	// pawn, which has moved 400 along X and 300 along Y in the meantime.
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(Start, 0.01)) << "attached where it stands";
	EXPECT_EQ(Pawn->Control->GetFreeCameraOffset(), FVector::ZeroVector);
	// The expected rotation points from the camera to the pawn's root. From (700, 0, 350) to
	// (1400, 300, 200) the direction is (700, 300, -150), a yaw of about 23.2 and a pitch of about
	// -11.1 degrees.
	const FRotator Towards = (Pawn->GetRootComponent()->GetComponentLocation() - Start).Rotation();
	EXPECT_TRUE(Camera->GetComponentRotation().Equals(Towards, 0.01)) << *Camera->GetComponentRotation().ToString();

	// It follows the pawn again.
	Pawn->SetActorLocation(FVector(1500.0, 300.0, 200.0));
	// The pawn moved from X 1400 to 1500 without turning, so an attached camera shifts by exactly
	// 100 along X.
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(Start + FVector(100.0, 0.0, 0.0), 0.01));
}

// Two separate results are checked after each tap: the control component's own flag, and the
// crouch request on the movement component. The second tap must clear both.
TEST_F(FPlayerControlTest, CrouchFlipsTheFlagAndAsksOnlyTheGameMovement)
{
	APlayerHooksGameMovementPawn* Game = SpawnDriven<APlayerHooksGameMovementPawn>();
	ASSERT_NE(Game, nullptr);
	UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(Game->GetCharacterMovement());
	ASSERT_NE(Movement, nullptr);
	Tap(EKeys::F6);
	EXPECT_TRUE(Game->Control->IsCrouching());
	EXPECT_TRUE(Movement->bWantsToCrouch);
	Tap(EKeys::F6);
	EXPECT_FALSE(Game->Control->IsCrouching());
	EXPECT_FALSE(Movement->bWantsToCrouch);
}

TEST_F(FPlayerControlTest, CrouchOnTheEngineMovementOnlyFlipsTheFlag)
{
	APlayerHooksDrivenPawn* Plain = SpawnDriven<APlayerHooksDrivenPawn>();
	ASSERT_NE(Plain, nullptr);
	// Guards the premise of the test: were this the game's movement component, the case would just
	// repeat the one above.
	ASSERT_EQ(Cast<UBaseMovementComponent>(Plain->GetCharacterMovement()), nullptr);
	Tap(EKeys::F6);
	EXPECT_TRUE(Plain->Control->IsCrouching());
	EXPECT_FALSE(Plain->GetCharacterMovement()->bWantsToCrouch);
}

// ---- Detective mode ----

TEST_F(FPlayerHooksTest, DetectiveModeLinksItsEnemyPanelBesideTheEnemyOrInTheHUDCorner)
{
	// One HUD widget with its own enemy panel serves all cases, while each case spawns a new actor
	// with its own widget component.
	UHUDWidget* HUD = CreateWidget<UHUDWidget>(Controller);
	HUD->EnemyInfo = CreateWidget<UEnemyInfo>(Controller);

	struct FCase
	{
		const TCHAR* Name;
		bool bCorner;
		bool bWithHUD;
		UClass* PanelClass;
	};
	const FCase Cases[] = {
		{TEXT("beside the enemy"), false, true, UEnemyInfo::StaticClass()},
		{TEXT("in the corner"), true, true, UEnemyInfo::StaticClass()},
		{TEXT("corner without a HUD widget"), true, false, UEnemyInfo::StaticClass()},
		{TEXT("no panel class"), false, true, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The panel is shared between cases, so the link made by "in the corner" has to be removed
		// or it would show up in the cases after it.
		HUD->EnemyInfo->ParentComponent = nullptr;
		Controller->HUDObject = Case.bWithHUD ? HUD : nullptr;
		// Deferred spawning puts the panel class and the corner flag in place before the component
		// begins play.
		APlayerHooksDetectiveActor* Actor = SpawnDeferred<APlayerHooksDetectiveActor>(FVector::ZeroVector, [&Case](APlayerHooksDetectiveActor& Spawned) {
			Spawned.DetectiveMode->WidgetComponentEnemyInfoClass = Case.PanelClass;
			Spawned.DetectiveMode->bShowEnemyInfoInCorner = Case.bCorner;
		});
		ASSERT_NE(Actor, nullptr);
		UWidgetComponent* Component = Actor->EnemyInfoWidget;
		UEnemyInfo* Own = Cast<UEnemyInfo>(Component->GetWidget());
		EXPECT_EQ(Own != nullptr, Case.PanelClass != nullptr);
		if (Own)
		{
			EXPECT_EQ(Own->GetWorld(), World->GetWorld());
			// The actor's own panel is created in either placement but linked only beside the
			// enemy. In the corner it stays unlinked, and the HUD's panel gets the component
			// instead.
			EXPECT_EQ(Own->ParentComponent, Case.bCorner ? nullptr : Component);
		}
		// Only a corner case with a HUD widget links the HUD's panel. Without a HUD widget neither
		// panel is linked, and the missing widget must be tolerated.
		EXPECT_EQ(HUD->EnemyInfo->ParentComponent, Case.bCorner && Case.bWithHUD ? Component : nullptr);
		Actor->Destroy();
	}
	Controller->HUDObject = nullptr;
}

TEST_F(FPlayerHooksTest, DetectiveModeTeardownStopsItsTimersAndTakesItsEffectsOutOfTheView)
{
	APlayerHooksDetectiveActor* Actor = World->Spawn<APlayerHooksDetectiveActor>();
	ASSERT_NE(Actor, nullptr);
	UDetectiveModeComponent* Mode = Actor->DetectiveMode;
	TArray<ULightweightPostProcess*> Effects;
	// Creates an active effect and remembers it in Effects, so the final loop can check all seven
	// whichever property they were stored in.
	const auto Make = [&Effects, Mode]() {
		ULightweightPostProcess* Effect = NewObject<ULightweightPostProcess>(Mode);
		Effect->bActive = true;
		Effects.Add(Effect);
		return Effect;
	};
	// The null entry between two effects makes the teardown step over a gap and still reach the
	// last one.
	Mode->DetectiveModeLevelPostProcesses = {Make(), nullptr, Make()};
	Mode->EnterDetectiveModePostProcess = Make();
	Mode->ForceDetectiveModePostProcess = Make();
	Mode->LeaveDetectiveModePostProcess = Make();
	Mode->ActiveDetectiveModeEffectPostProcess = Make();
	Mode->CameraZoomModePostProcess = Make();
	ULightweightPostProcess* Unrelated = NewObject<ULightweightPostProcess>(Actor);
	Unrelated->bActive = true;

	Mode->SetDetectiveModeActiveState(true);
	FTimerManager& Timers = World->GetWorld()->GetTimerManager();
	FTimerHandle ModeTimer;
	Timers.SetTimer(ModeTimer, FTimerDelegate::CreateUObject(Mode, &UDetectiveModeComponent::DeactivateMode, false, false), 2.f, false);
	FTimerHandle OtherTimer;
	// This timer is bound to a different object. It shows whether the teardown clears by owner or
	// sweeps up everything in the timer manager.
	Timers.SetTimer(OtherTimer, FTimerDelegate::CreateUObject(Unrelated, &ULightweightPostProcess::Remove), 2.f, false);
	// Without this check, the later test that the timer is inactive could pass because it had
	// never started.
	ASSERT_TRUE(Timers.IsTimerActive(ModeTimer));

	Actor->Destroy();
	World->Step();
	EXPECT_FALSE(Timers.IsTimerActive(ModeTimer));
	EXPECT_TRUE(Timers.IsTimerActive(OtherTimer)) << "only the component's timers";
	for (const ULightweightPostProcess* Effect : Effects)
	{
		EXPECT_FALSE(Effect->bActive);
	}
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Mode->IsDetectiveModeActive()) << "its timer never ran";
	// Unrelated's timer is set for two seconds and only about one has passed, so Remove hasn't
	// been called on it yet.
	EXPECT_TRUE(Unrelated->bActive);
}

// ---- Abilities and components ----

TEST_F(FPlayerHooksTest, GreyedOutOptionsNeedTheirPassive)
{
	APlayerHooksDetectiveActor* Actor = World->Spawn<APlayerHooksDetectiveActor>();
	ASSERT_NE(Actor, nullptr);
	UMyAbilitySystemComponent* Abilities = Actor->AbilitySystem;
	const FGameplayTag Passive = FGameplayTag::RequestGameplayTag(TEXT("Ability.Passive.UnlockUnavailableOptionsAsGrayedOut"));
	ASSERT_TRUE(Passive.IsValid()) << "a native tag of the game";
	// The tag found by its text and the tag declared in native code must be the same one, or
	// granting one would not satisfy a check for the other.
	EXPECT_EQ(Passive, TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut.GetTag());

	EXPECT_FALSE(Abilities->CanShowUnavailableOptionsAsGrayedOut());
	Abilities->AddLooseGameplayTag(Passive);
	EXPECT_TRUE(Abilities->CanShowUnavailableOptionsAsGrayedOut());
	// Loose tags are counted. One add and one remove bring the count back to zero, so the options
	// are hidden again.
	Abilities->RemoveLooseGameplayTag(Passive);
	EXPECT_FALSE(Abilities->CanShowUnavailableOptionsAsGrayedOut());
}

TEST_F(FPlayerHooksTest, VRInteractionWidgetComponentStartsWithItsTickOff)
{
	APlayerHooksDetectiveActor* Actor = World->Spawn<APlayerHooksDetectiveActor>();
	ASSERT_NE(Actor, nullptr);
	EXPECT_TRUE(Actor->VRInteraction->PrimaryComponentTick.bCanEverTick);
	EXPECT_TRUE(Actor->VRInteraction->PrimaryComponentTick.bTickEvenWhenPaused);
	// Begin play must have happened for the next check to mean anything. The tick stays
	// registered, as bCanEverTick shows, so it can be switched on later.
	EXPECT_TRUE(Actor->VRInteraction->HasBegunPlay());
	EXPECT_FALSE(Actor->VRInteraction->IsComponentTickEnabled());
}

// ---- New game plus ----

TEST_F(FPlayerHooksTest, NewGamePlusEmptiesTheListedBoardsAndAddsBoostedChips)
{
	UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(Controller);
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(Controller);
	ASSERT_TRUE(Progression && Backpack);
	UClass* ChipClass = LoggingChipClass();

	// Zero chips covers the case where the boards are still reset but nothing is spawned, logged
	// or put in the backpack.
	for (const int32 Amount : {0, 3})
	{
		SCOPED_TRACE(Amount);
		ChipLog().Reset();
		Backpack->EmptyBackpack();
		FMappedChipsData Holding;
		Holding.AssignedChips.Add(0, FChipData());
		Holding.AssignedChips.Add(2, FChipData());
		Progression->WeaponBoards = {{TEXT("Rifle"), Holding}, {TEXT("Pistol"), Holding}};
		// Rifle is both owned and listed, Shotgun is listed but not yet owned, and Pistol is owned
		// but unlisted. The result is three boards: Rifle emptied, Shotgun added empty, and Pistol
		// still holding its two chips.
		Progression->NewGamePlusPCBBoards = {TEXT("Rifle"), TEXT("Shotgun")};
		Progression->NGPChipsAmount = Amount;
		Progression->ChipActorClass = ChipClass;
		// Chips already in the world are noted first, so the checks below count and inspect only
		// those added by this pass.
		TArray<AActor*> Before;
		UGameplayStatics::GetAllActorsOfClass(Controller, ChipClass, Before);

		Progression->AddNewGamePlusItems();

		ASSERT_EQ(Progression->WeaponBoards.Num(), 3);
		EXPECT_EQ(Progression->WeaponBoards.FindChecked(TEXT("Rifle")).AssignedChips.Num(), 0) << "a listed board is emptied";
		EXPECT_EQ(Progression->WeaponBoards.FindChecked(TEXT("Shotgun")).AssignedChips.Num(), 0);
		EXPECT_EQ(Progression->WeaponBoards.FindChecked(TEXT("Pistol")).AssignedChips.Num(), 2) << "an unlisted one is kept";

		TArray<AActor*> After;
		UGameplayStatics::GetAllActorsOfClass(Controller, ChipClass, After);
		EXPECT_EQ(After.Num() - Before.Num(), Amount);
		TArray<FString> ExpectedLog;
		// One identical line is expected per chip, and an empty log for an amount of zero. Boost 0
		// in the line, against the 30 checked below, fixes the order: roll first, then boost.
		ExpectedLog.Init(TEXT("RandomizeChip 3 0 boost 0"), Amount);
		EXPECT_EQ(ChipLog(), ExpectedLog) << "rolled before the boost";
		for (AActor* Chip : After)
		{
			if (!Before.Contains(Chip))
			{
				EXPECT_EQ(Cast<AChipItem>(Chip)->Boost, 30);
			}
		}
		EXPECT_EQ(Backpack->GetItemAmount(ChipClass), Amount);
	}
}

// ---- Distance dialogue ----

TEST_F(FPlayerHooksTest, DistanceDialogueChecksRunInDistanceModeAndAreClearedAtTheEnd)
{
	struct FCase
	{
		EDialogueInteractionType Type;
		int32 ChecksInASecond;
	};
	// Five checks a second in distance mode; none in press mode.
	const FCase Cases[] = {
		{EDialogueInteractionType::Distance, 5},
		{EDialogueInteractionType::Press, 0},
	};
	FTimerManager& Timers = World->GetWorld()->GetTimerManager();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Type));
		APlayerHooksSpeaker* Speaker = World->Spawn<APlayerHooksSpeaker>();
		ASSERT_NE(Speaker, nullptr);
		UPlayerHooksDialogueComponent* Dialogue = Speaker->Dialogue;
		Dialogue->SetDialogueInteractionType(Case.Type, true);
		// A copy of the handle is kept because the component's own handle is invalid after the
		// teardown. With the copy, the timer manager can still be asked about the original timer.
		const FTimerHandle Handle = Dialogue->GetDistanceTimer();
		EXPECT_EQ(Timers.IsTimerActive(Handle), Case.ChecksInASecond > 0);
		// Five checks a second are 0.2 seconds apart, so the fifth falls due at 1.0. The extra
		// 0.01 lets it run despite frame rounding, and the sixth isn't due until 1.2.
		World->AdvanceSeconds(1.01);
		EXPECT_EQ(Dialogue->Checks, Case.ChecksInASecond);

		Speaker->Destroy();
		World->Step();
		EXPECT_FALSE(Dialogue->GetDistanceTimer().IsValid());
		EXPECT_FALSE(Timers.IsTimerActive(Handle));
		// A distance timer that was still running would fall due about five more times in this
		// second and raise the count.
		World->AdvanceSeconds(1.0);
		EXPECT_EQ(Dialogue->Checks, Case.ChecksInASecond) << "no check after the end";
	}
}
