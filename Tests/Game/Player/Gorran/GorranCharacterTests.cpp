// The heavy robot in a world of the game's mode where it is the possessed pawn: its construction
// without the parts a robot has no use for, its own input table through real keys, the look
// smoothing and its resets, aiming through the current weapon set, blocking the shots, possession
// and unpossession, the abilities it is granted again at begin play, the user settings' look
// scales, and its blueprint.

#include "GorranCharacterTestTypes.h"

#include "Blueprint/UserWidget.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/PlayerInput.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense_Sight.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Gorran/GorranAvatarAnimInstance.h"
#include "Player/FPPMovementComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "TestWorld.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

#include <gtest/gtest.h>

namespace GorranCharacterTestsPrivate
{
FString BindingText(FName Name, EInputEvent Event)
{
	return Name.ToString() + (Event == IE_Pressed ? TEXT(" P") : Event == IE_Released ? TEXT(" R") : TEXT(" ?"));
}
} // namespace GorranCharacterTestsPrivate

class FGorranCharacterTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AGorranTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Robot = Cast<AGorranTestRobot>(Controller->GetPawn());
		ASSERT_NE(Robot, nullptr);
		UGlobalFunctionLibrary::SetUsingController(Controller, false);
		AGorranTestFloor* Floor = World->Spawn<AGorranTestFloor>(AGorranTestFloor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(5000.0, 5000.0, 50.0));
		Robot->SetActorLocation(FVector(0.0, 0.0, 120.0));
		World->Step(30);
		UGorranTestAbility::Activations = 0;
	}

	void TearDown() override
	{
		UGlobalFunctionLibrary::SetUsingController(Controller, false);
		AGorranTestRobot::GrantedBeforeBeginPlay = nullptr;
		World.Reset();
	}

	void Tap(const FKey& Key)
	{
		World->PressKey(Key);
		World->Step();
		World->ReleaseKey(Key);
		World->Step();
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AGorranTestRobot* Robot = nullptr;
};

// The eighteen optional parts are never made and their properties stay null; the robot keeps the
// rest of the player character and adds its three arm holders and the sync component.
TEST_F(FGorranCharacterTest, ConstructsWithoutTheSuppressedPartsAndWithItsFourHolders)
{
	const TArray<FName>& Suppressed = AGorranCharacter::GetSuppressedSubobjectNames();
	EXPECT_EQ(Suppressed.Num(), 18);
	TSet<FName> Names;
	for (UActorComponent* Component : Robot->GetComponents())
	{
		Names.Add(Component->GetFName());
	}
	for (const FName& Name : Suppressed)
	{
		EXPECT_FALSE(Names.Contains(Name)) << *Name.ToString();
	}
	const bool Nulls[] = {!Robot->FallingDamageComponent, !Robot->ThrowMechanicReceiverComponent, !Robot->InvestigationPointOverlapClient, !Robot->FlashlightSpringArmComponent, !Robot->FlashlightComponent, !Robot->NightVisionSpotLightComponent, !Robot->VROriginComponent, !Robot->VRHandsManagerComponent, !Robot->PawnInteractionComponent, !Robot->InteractionShapeSmaller, !Robot->ObjectHighlightShape, !Robot->PlayerTargetingModeComponent, !Robot->PlayerNightVisionMode, !Robot->ItemDropLocation, !Robot->CoverComponent, !Robot->PhysicsHandle, !Robot->GrabLocation, !Robot->PlayerSkinComponent};
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Nulls)); ++Index)
	{
		EXPECT_TRUE(Nulls[Index]) << *Suppressed[Index].ToString();
	}
	for (const TCHAR* Kept : {TEXT("RotatingObject"), TEXT("Camera"), TEXT("TrajectoryParticleSystem"), TEXT("FPPLookAtComponent"),
			 TEXT("AimingComponent"), TEXT("WeaponComponent"), TEXT("AudioComponentHeartBeats"), TEXT("DetectiveModeComponent"),
			 TEXT("DialogueInteractiveComponent"), TEXT("AbilitySystemComponent"), TEXT("HealthComponent")})
	{
		EXPECT_TRUE(Names.Contains(Kept)) << Kept;
	}
	const struct
	{
		const TCHAR* Name;
		UActorComponent* Component;
		UClass* Class;
	} Added[] = {
		{TEXT("LeftMachineGunComponent"), Robot->LeftMachineGunComponent, UFPPWeaponComponent::StaticClass()},
		{TEXT("LeftRocketLauncherComponent"), Robot->LeftRocketLauncherComponent, UFPPWeaponComponent::StaticClass()},
		{TEXT("RightRocketLauncherComponent"), Robot->RightRocketLauncherComponent, UFPPWeaponComponent::StaticClass()},
		{TEXT("WeaponSyncComponent"), Robot->WeaponSyncComponent, UFPPWeaponsSyncComponent::StaticClass()},
	};
	for (const auto& Entry : Added)
	{
		ASSERT_NE(Entry.Component, nullptr) << Entry.Name;
		EXPECT_EQ(Entry.Component->GetFName(), FName(Entry.Name));
		EXPECT_TRUE(Entry.Component->IsA(Entry.Class)) << Entry.Name;
	}
	EXPECT_FLOAT_EQ(Robot->LookUpInterpSpeed, 0.6f);
	EXPECT_FLOAT_EQ(Robot->TurnInterpSpeed, 0.6f);
	EXPECT_FLOAT_EQ(Robot->GetMaxSmoothedPitch(), 90.0f);
	EXPECT_TRUE(Robot->CanBeGrabbed()) << "the AI may always target the robot";

	// It ticks and dies like the player character without the parts it lacks.
	World->Step(10);
	UGameplayStatics::ApplyDamage(Robot, 100000.f, Controller, nullptr, nullptr);
	World->Step(10);
	EXPECT_FALSE(Robot->HealthComponent->IsAlive());
}

// Only the robot's rows are bound, in its order; the keys reach the sync component's selection,
// the stomp and the repair kit by their activation tags, and the player character's own rows
// (jump among them) are gone.
TEST_F(FGorranCharacterTest, ItsOwnInputTableReplacesThePlayerCharacters)
{
	using namespace GorranCharacterTestsPrivate;
	UInputComponent* Input = Robot->InputComponent;
	ASSERT_NE(Input, nullptr);
	TArray<FString> Actions;
	for (int32 Index = 0; Index < Input->GetNumActionBindings(); ++Index)
	{
		const FInputActionBinding& Binding = Input->GetActionBinding(Index);
		Actions.Add(BindingText(Binding.GetActionName(), Binding.KeyEvent));
	}
	const TArray<FString> ExpectedActions = {TEXT("Reload P"), TEXT("Shoot P"), TEXT("Shoot R"), TEXT("MeleeAttack P"), TEXT("Healing P"),
		TEXT("Aim P"), TEXT("Aim R"), TEXT("NextWeapon P"), TEXT("PreviousWeapon P"), TEXT("EquipmentSlot1 P"), TEXT("EquipmentSlot2 P"),
		TEXT("InGameMenu P")};
	EXPECT_EQ(Actions, ExpectedActions);
	TArray<FName> Axes;
	for (const FInputAxisBinding& Binding : Input->AxisBindings)
	{
		Axes.Add(Binding.AxisName);
	}
	const TArray<FName> ExpectedAxes = {TEXT("MoveForward"), TEXT("MoveRight"), TEXT("Turn"), TEXT("LookUpMouse"), TEXT("LookUpGamepad")};
	EXPECT_EQ(Axes, ExpectedAxes);

	// The abilities answer through their tags.
	Tap(EKeys::V);
	EXPECT_EQ(UGorranTestAbility::Activations, 1) << "MeleeAttack activates the stomp";
	const FGameplayAbilitySpec* Stomp = Robot->AbilitySystemComponent->FindAbilitySpecFromClass(UGorranTestStomp::StaticClass());
	ASSERT_NE(Stomp, nullptr);
	Tap(EKeys::H);
	EXPECT_EQ(UGorranTestAbility::Activations, 2) << "Healing activates the repair kit";

	// Jump is not bound: the robot stays on the ground.
	UFPPMovementComponent* Movement = Robot->GetFPPMovementComponent();
	ASSERT_TRUE(Movement->IsMovingOnGround());
	World->PressKey(EKeys::SpaceBar);
	World->Step(3);
	World->ReleaseKey(EKeys::SpaceBar);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_FALSE(Movement->IsFalling());

	// The move axis still walks it.
	World->PressKey(EKeys::W);
	World->Step(10);
	EXPECT_GT(Movement->Velocity.X, 0.0);
	World->ReleaseKey(EKeys::W);
	World->Step();
}

// The look input moves towards the raw value by at most the speed times the last frame's time;
// a full deflection is reached only after 1 / 0.6 s of holding.
TEST_F(FGorranCharacterTest, LookInputIsRateLimitedToFullDeflectionAfterOneAndTwoThirdSeconds)
{
	const double Frame = World->GetFrameSeconds();
	ASSERT_NE(Controller->PlayerInput, nullptr);
	Controller->PlayerInput->SetMouseSensitivity(1.0f, 1.0f);
	Robot->EnableInput(Controller);
	ASSERT_FLOAT_EQ(Robot->GetSmoothedLookUpInput(), 0.0f);
	TArray<float> Pitches;
	Controller->OnPitchInput().AddLambda([&Pitches](float Value) { Pitches.Add(Value); });
	// The mouse's LookUpMouse mapping is inverted: moving it down raises the axis.
	World->SetAxis(EKeys::MouseY, -1.0f);
	World->AdvanceSeconds(1.5);
	const float Smoothed = Robot->GetSmoothedLookUpInput();
	EXPECT_GT(Smoothed, 0.85f);
	EXPECT_LT(Smoothed, 0.95f);
	ASSERT_FALSE(Pitches.IsEmpty());
	EXPECT_NEAR(Pitches.Last(), Smoothed, 1e-4) << "the smoothed value is what the controller gets (mouse: no further scaling)";
	World->AdvanceSeconds(0.2);
	EXPECT_FLOAT_EQ(Robot->GetSmoothedLookUpInput(), 1.0f);
	World->SetAxis(EKeys::MouseY, 0.0f);
	World->Step();
	EXPECT_NEAR(Robot->GetSmoothedLookUpInput(), 1.0f - 0.6f * Frame, 1e-4) << "letting go eases back too";

	// Enabling input starts the pitch smoothing over.
	Robot->EnableInput(Controller);
	EXPECT_FLOAT_EQ(Robot->GetSmoothedLookUpInput(), 0.0f);
}

// The resets: at either end of the view pitch a push further against it starts from 0, and on
// the gamepad any change of sign starts over; the mouse keeps its value across a reversal.
TEST_F(FGorranCharacterTest, LookSmoothingStartsOverAtThePitchLimitsAndOnGamepadReversals)
{
	// Frames must not move the pivot between the steps below.
	Robot->SetActorTickEnabled(false);
	const float Step = Robot->GetLastDeltaSeconds() * 0.6f;
	ASSERT_GT(Step, 0.0f);
	enum class EAxis
	{
		LookUp,
		LookUpGamepad,
		Turn
	};
	struct FCase
	{
		const TCHAR* Name;
		EAxis Axis;
		bool bGamepad;
		float Pitch;
		float Before;
		float Raw;
		float Expected;
	};
	const float Min = Robot->ViewPitchMin;
	const FCase Cases[] = {
		{TEXT("pushing down at the lowest pitch starts from 0"), EAxis::LookUp, false, Min, -0.5f, 1.0f, Step},
		{TEXT("pushing up at the lowest pitch keeps the value"), EAxis::LookUp, false, Min, -0.5f, -1.0f, -0.5f - Step},
		{TEXT("pushing up at the highest pitch starts from 0"), EAxis::LookUp, false, 90.0f, 0.5f, -1.0f, -Step},
		{TEXT("inside the range a reversal unwinds"), EAxis::LookUp, false, 10.0f, 0.5f, -1.0f, 0.5f - Step},
		{TEXT("a gamepad reversal starts from 0"), EAxis::LookUpGamepad, true, 10.0f, 0.5f, -1.0f, -Step},
		{TEXT("the gamepad keeps a value of the same sign"), EAxis::LookUpGamepad, true, 10.0f, 0.5f, 1.0f, 0.5f + Step},
		{TEXT("the gamepad from rest to a release is a change of sign"), EAxis::LookUpGamepad, true, 10.0f, 0.5f, 0.0f, 0.0f},
		{TEXT("the gamepad axis is ignored on the mouse"), EAxis::LookUpGamepad, false, 10.0f, 0.5f, -1.0f, 0.5f},
		{TEXT("a turn reversal on the mouse unwinds"), EAxis::Turn, false, 10.0f, 0.5f, -1.0f, 0.5f - Step},
		{TEXT("a turn reversal on the gamepad starts from 0"), EAxis::Turn, true, 10.0f, 0.5f, -1.0f, -Step},
		{TEXT("a small difference jumps to the raw value"), EAxis::Turn, false, 10.0f, 0.5f, 0.5f + 1e-5f, 0.5f + 1e-5f},
	};
	for (const FCase& Case : Cases)
	{
		UGlobalFunctionLibrary::SetUsingController(Controller, Case.bGamepad);
		Robot->RotatingComponent->SetRelativeRotation(FRotator(Case.Pitch, 0.0, 0.0));
		// Reaching the starting value through the axis itself, in whole steps from 0.
		Robot->EnableInput(Controller);
		float Smoothed = 0.0f;
		if (Case.Axis == EAxis::Turn)
		{
			while (!FMath::IsNearlyEqual(Robot->GetSmoothedTurnInput(), Case.Before, 1e-6f))
			{
				Robot->Turn(Case.Before);
			}
			Robot->Turn(Case.Raw);
			Smoothed = Robot->GetSmoothedTurnInput();
		}
		else
		{
			Robot->RotatingComponent->SetRelativeRotation(FRotator(10.0, 0.0, 0.0));
			const bool bGamepadNow = Case.bGamepad;
			UGlobalFunctionLibrary::SetUsingController(Controller, false);
			while (!FMath::IsNearlyEqual(Robot->GetSmoothedLookUpInput(), Case.Before, 1e-6f))
			{
				Robot->LookUp(Case.Before);
			}
			UGlobalFunctionLibrary::SetUsingController(Controller, bGamepadNow);
			Robot->RotatingComponent->SetRelativeRotation(FRotator(Case.Pitch, 0.0, 0.0));
			Case.Axis == EAxis::LookUp ? Robot->LookUp(Case.Raw) : Robot->LookUpGamepad(Case.Raw);
			Smoothed = Robot->GetSmoothedLookUpInput();
		}
		EXPECT_NEAR(Smoothed, Case.Expected, 1e-5) << Case.Name;
	}
}

// A press aims through the current set's field of view (held, or toggled with the aim toggle);
// the set hears the aim state. Needs the weapon sets.
TEST_F(FGorranCharacterTest, AimGoesThroughTheCurrentSetsFieldOfView)
{
	UAimingComponent* Aiming = Robot->AimingComponent;
	UFPPWeaponsSyncComponent* Sync = Robot->WeaponSyncComponent;
	// The test world possesses its default pawn before it begins play: the first set is chosen all the same.
	ASSERT_EQ(Sync->GetCurrentWeaponSetIndex(), 0);
	World->AdvanceSeconds(1.0);
	ASSERT_FLOAT_EQ(Sync->GetCurrentAimFoV(), 55.f);

	World->PressKey(EKeys::RightMouseButton);
	World->Step();
	EXPECT_TRUE(Aiming->bAimActive);
	EXPECT_FLOAT_EQ(Aiming->TargetFov, 55.f);
	World->ReleaseKey(EKeys::RightMouseButton);
	World->Step();
	EXPECT_FALSE(Aiming->bAimActive) << "held aim ends on release";

	// With the toggle a second press ends it; releases do nothing.
	Robot->SetToggleOptions(true, false, false);
	Tap(EKeys::RightMouseButton);
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Aiming->IsAiming());
	Tap(EKeys::RightMouseButton);
	EXPECT_FALSE(Aiming->bAimActive);

	// The rocket set aims narrower.
	Robot->OnEquipmentSlot2();
	World->AdvanceSeconds(2.0);
	EXPECT_FLOAT_EQ(Sync->GetCurrentAimFoV(), 40.f);
	Tap(EKeys::RightMouseButton);
	EXPECT_FLOAT_EQ(Aiming->TargetFov, 40.f);
}

// A set whose weapons give no field of view is not aimed with: the press does nothing.
TEST_F(FGorranCharacterTest, AimWithoutAFieldOfViewDoesNothing)
{
	for (UFPPWeaponComponent* Holder : {Robot->WeaponComponent.Get(), Robot->LeftMachineGunComponent.Get(), Robot->LeftRocketLauncherComponent.Get(),
			 Robot->RightRocketLauncherComponent.Get()})
	{
		if (AWeapon* Weapon = Holder->GetCurrentWeapon())
		{
			Weapon->AimFovValue = 0.f;
		}
	}
	ASSERT_LE(Robot->WeaponSyncComponent->GetCurrentAimFoV(), 0.f);
	for (const bool bToggle : {false, true})
	{
		Robot->SetToggleOptions(bToggle, false, false);
		World->PressKey(EKeys::RightMouseButton);
		World->Step();
		EXPECT_FALSE(Robot->AimingComponent->bAimActive) << bToggle;
		World->ReleaseKey(EKeys::RightMouseButton);
		World->Step();
	}
}

// Blocking switches the synchronisation off, unblocking on again, whether or not it shoots.
TEST_F(FGorranCharacterTest, BlockShootingSwitchesTheSynchronisationOffAndOn)
{
	UFPPWeaponsSyncComponent* Sync = Robot->WeaponSyncComponent;
	ASSERT_TRUE(Sync->IsActive());
	for (const bool bShootingFirst : {false, true})
	{
		if (bShootingFirst)
		{
			World->PressKey(EKeys::LeftMouseButton);
			World->Step();
		}
		Robot->BlockShooting(true);
		EXPECT_FALSE(Sync->IsActive());
		EXPECT_FALSE(Sync->IsShooting());
		World->ReleaseKey(EKeys::LeftMouseButton);
		Tap(EKeys::LeftMouseButton);
		EXPECT_FALSE(Sync->IsShooting()) << "blocked shots are ignored";
		Robot->BlockShooting(false);
		EXPECT_TRUE(Sync->IsActive());
	}
}

// While blocked, a held trigger stops all four holders and new presses fire nothing. Needs the
// weapon sets.
TEST_F(FGorranCharacterTest, BlockShootingStopsEveryHolderUntilUnblocked)
{
	UFPPWeaponsSyncComponent* Sync = Robot->WeaponSyncComponent;
	World->AdvanceSeconds(1.0);
	ASSERT_EQ(Sync->GetCurrentWeaponSetIndex(), 0);
	World->PressKey(EKeys::LeftMouseButton);
	World->Step(5);
	ASSERT_TRUE(Sync->IsShooting());
	Robot->BlockShooting(true);
	for (const UFPPWeaponComponent* Holder : {Robot->WeaponComponent.Get(), Robot->LeftMachineGunComponent.Get()})
	{
		EXPECT_FALSE(Holder->IsShooting());
	}
	World->ReleaseKey(EKeys::LeftMouseButton);
	World->Step();
	World->PressKey(EKeys::LeftMouseButton);
	World->Step(5);
	EXPECT_FALSE(Sync->IsShooting());
	EXPECT_FALSE(Robot->WeaponComponent->IsShooting());
	World->ReleaseKey(EKeys::LeftMouseButton);
	World->Step();
	Robot->BlockShooting(false);
	World->PressKey(EKeys::LeftMouseButton);
	World->Step(5);
	EXPECT_TRUE(Sync->IsShooting());
	World->ReleaseKey(EKeys::LeftMouseButton);
	World->Step();
}

// Possession makes the robot's own HUD widget, puts the controller in the player's team, lets the
// AI see and target it and ticks it, without showing it if it was hidden; unpossession leaves it
// standing, visible and solid, but untargetable and still.
TEST_F(FGorranCharacterTest, PossessionAndUnpossessionKeepTheRobotInTheWorld)
{
	ASSERT_NE(Robot->FPPHUDWidget, nullptr);
	EXPECT_EQ(Robot->FPPHUDWidget->GetClass(), UGorranTestHud::StaticClass());
	EXPECT_TRUE(Robot->FPPHUDWidget->IsInViewport());
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(0));
	EXPECT_EQ(Robot->OwningPlayerController, Controller);
	const UAIPerceptionSystem* Perception = UAIPerceptionSystem::GetCurrent(World->GetWorld());
	ASSERT_NE(Perception, nullptr);
	const FAISenseID Sight = UAISense::GetSenseID<UAISense_Sight>();
	EXPECT_TRUE(Perception->IsSourceRegistered(*Robot, Sight));

	UUserWidget* Widget = Robot->FPPHUDWidget;
	Controller->UnPossess();
	World->Step();
	EXPECT_FALSE(Robot->IsActorTickEnabled());
	EXPECT_FALSE(Robot->IsHidden());
	EXPECT_TRUE(Robot->GetActorEnableCollision());
	EXPECT_FALSE(Robot->GameplayComponent->bVisibleForAI);
	EXPECT_FALSE(Robot->GameplayComponent->bCanBeTargetForEnemy);
	EXPECT_EQ(Robot->FPPHUDWidget, nullptr);
	EXPECT_FALSE(Widget->IsInViewport());
	EXPECT_EQ(Robot->OwningPlayerController, nullptr);
	EXPECT_FALSE(Perception->IsSourceRegistered(*Robot, Sight));

	// Hidden by something else, it stays hidden when possessed again.
	Robot->SetActorHiddenInGame(true);
	Controller->SetGenericTeamId(FGenericTeamId(7));
	Controller->Possess(Robot);
	World->Step();
	EXPECT_TRUE(Robot->IsHidden());
	EXPECT_TRUE(Robot->IsActorTickEnabled());
	EXPECT_TRUE(Robot->GameplayComponent->bVisibleForAI);
	EXPECT_TRUE(Robot->GameplayComponent->bCanBeTargetForEnemy);
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(0));
	EXPECT_TRUE(Perception->IsSourceRegistered(*Robot, Sight));
	ASSERT_NE(Robot->FPPHUDWidget, nullptr);
	EXPECT_NE(Robot->FPPHUDWidget, Widget) << "a new widget per possession";

	// A HUD class that is not in memory gives no widget.
	Controller->UnPossess();
	Robot->HudWidgetClass = TSoftClassPtr<UFPPHudWidget>(FSoftObjectPath(TEXT("/Game/Characters/Gorran/WB_NotThere.WB_NotThere_C")));
	Controller->Possess(Robot);
	World->Step();
	EXPECT_EQ(Robot->FPPHUDWidget, nullptr);
	EXPECT_TRUE(Robot->IsActorTickEnabled());
}

// Begin play clears what the component held and grants the component's own list once each.
TEST_F(FGorranCharacterTest, BeginPlayGrantsOnlyItsOwnInitialAbilitiesOnce)
{
	AGorranTestRobot::GrantedBeforeBeginPlay = UGorranTestAbility::StaticClass();
	AGorranTestRobot* Fresh = World->Spawn<AGorranTestRobot>(AGorranTestRobot::StaticClass(), FTransform(FVector(500.0, 0.0, 150.0)));
	ASSERT_NE(Fresh, nullptr);
	const TArray<FGameplayAbilitySpec>& Specs = Fresh->AbilitySystemComponent->GetActivatableAbilities();
	TArray<UClass*> Classes;
	for (const FGameplayAbilitySpec& Spec : Specs)
	{
		Classes.Add(Spec.Ability ? Spec.Ability->GetClass() : nullptr);
	}
	const TArray<UClass*> Expected = {UGorranTestStomp::StaticClass(), UGorranTestRepairKit::StaticClass()};
	EXPECT_EQ(Classes, Expected);
}

// The gamepad look scales follow the view sensitivities at begin play and at every apply.
TEST_F(FGorranCharacterTest, TheGamepadLookScalesFollowTheViewSensitivities)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	EXPECT_FLOAT_EQ(Robot->GamepadAxisSettings.GamepadInputPitchScale, Settings->GetViewSensitivityY());
	EXPECT_FLOAT_EQ(Robot->GamepadAxisSettings.GamepadInputYawScale, Settings->GetViewSensitivityX());
	const float OldX = Settings->GetViewSensitivityX();
	const float OldY = Settings->GetViewSensitivityY();
	Settings->SetViewSensitivityX(0.35f);
	Settings->SetViewSensitivityY(1.75f);
	Settings->OnSettingsApplied.Broadcast();
	EXPECT_FLOAT_EQ(Robot->GamepadAxisSettings.GamepadInputPitchScale, Settings->GetViewSensitivityY());
	EXPECT_FLOAT_EQ(Robot->GamepadAxisSettings.GamepadInputYawScale, Settings->GetViewSensitivityX());
	Settings->SetViewSensitivityX(OldX);
	Settings->SetViewSensitivityY(OldY);
}

// The robot's blueprint: its HUD widget class, its two abilities, the weapons of its four holders
// and their sync timings.
TEST(GorranCharacterContent, TheBlueprintNamesItsHudAbilitiesAndWeapons)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UClass* Class = LoadClass<AGorranCharacter>(nullptr, TEXT("/Game/Characters/Gorran/BP_GorranCharacter.BP_GorranCharacter_C"));
	ASSERT_NE(Class, nullptr);
	for (const TCHAR* Package : {TEXT("/Game/Characters/Gorran/BP_GorranCharacter"), TEXT("/Game/Characters/Gorran/WB_GorranHUD"),
			 TEXT("/Game/Characters/Gorran/BP_GorranMachineGun"), TEXT("/Game/Characters/Gorran/BP_GorranRocketLauncher")})
	{
		const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(Package);
		EXPECT_TRUE(Errors.IsEmpty()) << Package << ": " << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);
	}
	const AGorranCharacter* Defaults = Class->GetDefaultObject<AGorranCharacter>();
	UClass* Hud = Defaults->HudWidgetClass.LoadSynchronous();
	ASSERT_NE(Hud, nullptr);
	EXPECT_TRUE(Hud->IsChildOf(UFPPHudWidget::StaticClass()));

	AGorranCharacter* Robot = World.Spawn<AGorranCharacter>(Class, FTransform(FVector(0.0, 0.0, 200.0)));
	ASSERT_NE(Robot, nullptr);
	TArray<FString> Abilities;
	for (const TSoftClassPtr<UGameplayAbility>& Ability : Robot->AbilitySystemComponent->InitialAbilities)
	{
		Abilities.Add(Ability.ToSoftObjectPath().ToString());
	}
	const TArray<FString> ExpectedAbilities = {TEXT("/Game/Characters/Gorran/Abilities/GA_Stomp.GA_Stomp_C"),
		TEXT("/Game/Characters/Player/Abilities/GA_RepairKit.GA_RepairKit_C")};
	EXPECT_EQ(Abilities, ExpectedAbilities);

	UClass* MachineGun = LoadClass<AWeapon>(nullptr, TEXT("/Game/Characters/Gorran/BP_GorranMachineGun.BP_GorranMachineGun_C"));
	UClass* Rockets = LoadClass<AWeapon>(nullptr, TEXT("/Game/Characters/Gorran/BP_GorranRocketLauncher.BP_GorranRocketLauncher_C"));
	ASSERT_TRUE(MachineGun && Rockets);
	EXPECT_EQ(Robot->WeaponComponent->InitialWeaponClass.Get(), MachineGun);
	EXPECT_EQ(Robot->LeftMachineGunComponent->InitialWeaponClass.Get(), MachineGun);
	EXPECT_EQ(Robot->LeftRocketLauncherComponent->InitialWeaponClass.Get(), Rockets);
	EXPECT_EQ(Robot->RightRocketLauncherComponent->InitialWeaponClass.Get(), Rockets);
	const FWeaponSyncParams* MachineGunParams = Robot->WeaponSyncComponent->WeaponSyncParams.Find(MachineGun);
	const FWeaponSyncParams* RocketParams = Robot->WeaponSyncComponent->WeaponSyncParams.Find(Rockets);
	ASSERT_TRUE(MachineGunParams && RocketParams);
	EXPECT_GT(MachineGunParams->RealoadDuration, 0.f);
	EXPECT_GT(RocketParams->SwitchingWeaponDuration, 0.f);

	// With its ability blueprints in memory a robot holds just those two; its mesh runs the robot's anim instance.
	ASSERT_NE(LoadClass<UGameplayAbility>(nullptr, TEXT("/Game/Characters/Gorran/Abilities/GA_Stomp.GA_Stomp_C")), nullptr);
	ASSERT_NE(LoadClass<UGameplayAbility>(nullptr, TEXT("/Game/Characters/Player/Abilities/GA_RepairKit.GA_RepairKit_C")), nullptr);
	AGorranCharacter* Loaded = World.Spawn<AGorranCharacter>(Class, FTransform(FVector(600.0, 0.0, 200.0)));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->AbilitySystemComponent->GetActivatableAbilities().Num(), 2);
	EXPECT_NE(Cast<UGorranAvatarAnimInstance>(Loaded->GetMesh()->GetAnimInstance()), nullptr);
}

// The blueprint's two arms form the machine-gun set and the two shoulders the rocket set, in the
// holders' order. Needs the weapon sets.
TEST(GorranCharacterContent, TheBlueprintsHoldersFormTwoSetsOfTwo)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UClass* Class = LoadClass<AGorranCharacter>(nullptr, TEXT("/Game/Characters/Gorran/BP_GorranCharacter.BP_GorranCharacter_C"));
	ASSERT_NE(Class, nullptr);
	AGorranCharacter* Robot = World.Spawn<AGorranCharacter>(Class, FTransform(FVector(0.0, 0.0, 200.0)));
	ASSERT_NE(Robot, nullptr);
	const TArray<FWeaponContainer>& Sets = Robot->WeaponSyncComponent->GetWeaponSets();
	ASSERT_EQ(Sets.Num(), 2);
	EXPECT_EQ(Sets[0].WeaponClass.Get(), Robot->WeaponComponent->InitialWeaponClass.Get());
	EXPECT_EQ(Sets[0].WeaponComponents, (TArray<TObjectPtr<UWeaponComponent>>{Robot->WeaponComponent.Get(), Robot->LeftMachineGunComponent.Get()}));
	EXPECT_EQ(Sets[1].WeaponClass.Get(), Robot->LeftRocketLauncherComponent->InitialWeaponClass.Get());
	EXPECT_EQ(Sets[1].WeaponComponents,
		(TArray<TObjectPtr<UWeaponComponent>>{Robot->LeftRocketLauncherComponent.Get(), Robot->RightRocketLauncherComponent.Get()}));
}
