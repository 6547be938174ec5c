// The player controller and the player character meeting at possession: what the controller sets
// on the camera modifiers and binds to the character, what the character restores on itself,
// repeated bindings of a second possession, letting go at unpossession, and the engine-wide team
// rule every controller installs.

#include "ControllerTestSupport.h"

#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Camera/CameraActor.h"
#include "Camera/CameraComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "GameFramework/ForceFeedbackEffect.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense_Sight.h"
#include "Player/Camera/AimingCameraModifier.h"
#include "Player/Camera/FramerateIndependentRotation.h"
#include "Player/AimAssist/MagnetismCameraModifier.h"
#include "Player/AimAssist/PanOnEnemyWhileWalkingModifier.h"
#include "Player/Camera/RecoilCameraModifier.h"
#include "Player/Camera/RotationLimitCameraModifier.h"
#include "Player/FPPHealthComponent.h"
#include "Weapons/AimingComponent.h"

#include <gtest/gtest.h>

namespace PossessionTestsPrivate
{
bool HasTickPrerequisite(const AActor* Actor, const AActor* Prerequisite)
{
	for (const FTickPrerequisite& Entry : Actor->PrimaryActorTick.GetPrerequisites())
	{
		if (Entry.PrerequisiteObject.Get() == Prerequisite)
		{
			return true;
		}
	}
	return false;
}

int32 BindingsOf(const FMulticastScriptDelegate& Event, const UObject* Object)
{
	int32 Count = 0;
	for (const FScriptDelegate& Binding : Event.GetInvocationList())
	{
		Count += Binding.GetUObject() == Object ? 1 : 0;
	}
	return Count;
}

// The classes of the game's own camera modifiers, in the camera manager's run order.
TArray<FString> GameModifierClasses(const APlayerCameraManager* Camera)
{
	TArray<FString> Names;
	for (const UCameraModifier* Modifier : Camera->GetModifierList())
	{
		if (Modifier && (Modifier->IsA<URecoilCameraModifier>() || Modifier->IsA<UMagnetismCameraModifier>() || Modifier->IsA<UAimingCameraModifier>()
			|| Modifier->IsA<URotationLimitCameraModifier>() || Modifier->IsA<UFramerateIndependentRotation>() || Modifier->IsA<UPanOnEnemyWhileWalkingModifier>()))
		{
			Names.Add(Modifier->GetClass()->GetName());
		}
	}
	return Names;
}
}

using namespace PossessionTestsPrivate;
using FControllerPossession = FControllerTest;

// The login's possession wires everything at once; every step shows on the objects it touches.
TEST_F(FControllerPossession, PossessionWiresTheCharacterStepByStep)
{
	APlayerCameraManager* Camera = Controller->PlayerCameraManager;
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Controller->GetPlayerCharacter(), Character);
	EXPECT_EQ(Character->GetMyPlayerController(), Controller);
	EXPECT_TRUE(HasTickPrerequisite(Character, Controller)) << "the pawn ticks after the controller";

	// The five modifiers of component initialisation, each new one ahead of the earlier ones of
	// its priority, and the walking pan of the possession in front of them.
	EXPECT_EQ(GameModifierClasses(Camera), (TArray<FString>{TEXT("PanOnEnemyWhileWalkingModifier"), TEXT("FramerateIndependentRotation"),
		TEXT("RotationLimitCameraModifier"), TEXT("AimingCameraModifier"), TEXT("MagnetismCameraModifier"), TEXT("RecoilCameraModifier")}));
	EXPECT_EQ(Controller->GetRotationLimitModifier(), Camera->FindCameraModifierByClass(URotationLimitCameraModifier::StaticClass()));

	// The character's view pitch and the weapon holder's aim-assist tuning.
	EXPECT_FLOAT_EQ(Camera->ViewPitchMin, -62.0f);
	const auto* Recoil = Cast<URecoilCameraModifier>(Camera->FindCameraModifierByClass(URecoilCameraModifier::StaticClass()));
	const auto* Pan = Cast<UPanOnEnemyWhileWalkingModifier>(Camera->FindCameraModifierByClass(UPanOnEnemyWhileWalkingModifier::StaticClass()));
	const auto* Magnetism = Cast<UMagnetismCameraModifier>(Camera->FindCameraModifierByClass(UMagnetismCameraModifier::StaticClass()));
	ASSERT_TRUE(Recoil && Pan && Magnetism);
	EXPECT_FLOAT_EQ(Recoil->ViewPitchMin, -62.0f);
	EXPECT_FLOAT_EQ(Pan->PanScale, 0.35f);
	EXPECT_FLOAT_EQ(Pan->PanActivationThreshold, 0.6f);
	EXPECT_FLOAT_EQ(Magnetism->ActivationThreshold, 0.25f);
	EXPECT_FLOAT_EQ(Magnetism->MagnetismStrength, 4.0f) << "the unaimed multiplier times the snap speed";
	EXPECT_FLOAT_EQ(Magnetism->MaxSlowdown, 0.7f);
	EXPECT_FLOAT_EQ(Magnetism->MaxAcceleration, 1.5f);
	ASSERT_NE(Controller->GetPlayerMovementComponent(), nullptr);
	EXPECT_EQ(Controller->GetPlayerMovementComponent(), Cast<UBaseMovementComponent>(Character->GetMovementComponent()));

	// The handlers, by name, on the character's health and weapon events.
	const UFPPHealthComponent* Health = Character->HealthComponent;
	EXPECT_TRUE(Health->OnDamageReceived.Contains(Controller, TEXT("OnDamageReceived")));
	EXPECT_TRUE(Health->OnDeath.Contains(Controller, TEXT("OnPawnDeath")));
	EXPECT_TRUE(Health->OnHealthAmountChanged.Contains(Controller, TEXT("OnHealthAmountChangedCallback")));
	EXPECT_TRUE(Character->WeaponComponent->OnWeaponEquipped.Contains(Controller, TEXT("WeaponEquippedCallback")));
	EXPECT_TRUE(Character->WeaponComponent->OnWeaponUnequipped.Contains(Controller, TEXT("WeaponUnequippedCallback")));

	// The character's side: both HUD widgets on screen, the player's team, its parts told.
	ASSERT_NE(Controller->HUDObject, nullptr);
	EXPECT_TRUE(Controller->HUDObject->IsInViewport());
	ASSERT_NE(Character->FPPHUDWidget, nullptr);
	EXPECT_TRUE(Character->FPPHUDWidget->IsInViewport());
	EXPECT_EQ(Character->FPPHUDWidget->GetOwningPlayer(), Controller);
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(0));
	EXPECT_EQ(Character->PawnInteractionComponent->GetCachedCharacter(), Character);
	EXPECT_EQ(Character->PawnInteractionComponent->GetCachedController(), Controller);
	EXPECT_EQ(Character->AbilitySystemComponent->GetOwnerActor(), Character);
	EXPECT_EQ(Character->AbilitySystemComponent->GetAvatarActor(), Character);
	const UAIPerceptionSystem* Perception = UAIPerceptionSystem::GetCurrent(World->GetWorld());
	ASSERT_NE(Perception, nullptr);
	EXPECT_NE(Perception->GetSenseInstance<UAISense_Sight>(), nullptr) << "the sight sense is made for the player";
	EXPECT_TRUE(Perception->IsSourceRegistered(*Character, UAISense::GetSenseID<UAISense_Sight>()));
}

// A possession brings the player back from whatever hid it: the body and what hangs on it shown,
// its collision on, its gameplay flags at the class's values, the field of view of the settings.
TEST_F(FControllerPossession, PossessionShowsTheCharacterAgainWithItsSettings)
{
	AActor* Carried = World->Spawn<ACameraActor>(ACameraActor::StaticClass(), Character->GetActorTransform());
	ASSERT_NE(Carried, nullptr);
	Carried->AttachToActor(Character, FAttachmentTransformRules::KeepWorldTransform);
	ASSERT_EQ(Carried->GetAttachParentActor(), Character);
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	Settings->SetFOV(97.0f);

	Controller->UnPossess();
	Character->SetActorHiddenInGame(true);
	Carried->SetActorHiddenInGame(true);
	Character->SetActorEnableCollision(false);
	Character->GameplayComponent->bVisibleForAI = false;
	Character->GameplayComponent->bCanBeTargetForEnemy = false;
	Character->Camera->SetFieldOfView(60.0f);
	Character->AimingComponent->OldFovValue = 60.0f;

	Controller->Possess(Character);
	EXPECT_FALSE(Character->IsHidden());
	EXPECT_FALSE(Carried->IsHidden());
	EXPECT_TRUE(Character->GetActorEnableCollision());
	EXPECT_TRUE(Character->GameplayComponent->bVisibleForAI);
	EXPECT_TRUE(Character->GameplayComponent->bCanBeTargetForEnemy);
	EXPECT_FLOAT_EQ(Character->Camera->FieldOfView, 97.0f);
	EXPECT_FLOAT_EQ(Character->AimingComponent->OldFovValue, 97.0f);
}

// Every possession binds the handlers again, so a second possession of the same character plays
// each hit's feedback twice; the pause handler is added twice the same way.
TEST_F(FControllerPossession, SecondPossessionRepeatsEveryBinding)
{
	UForceFeedbackEffect* PointEffect = NewFeedbackEffect();
	UForceFeedbackEffect* AreaEffect = NewFeedbackEffect();
	Controller->PointDamageFeedbackEffect = PointEffect;
	Controller->AreaDamageFeedbackEffect = AreaEffect;
	AllowVibration(true, true);

	struct FCase
	{
		int32 Possessions;
		int32 PlaysPerHit;
	};
	const FCase Cases[] = {{1, 1}, {2, 2}};
	int32 Done = 1;
	for (const FCase& Case : Cases)
	{
		for (; Done < Case.Possessions; ++Done)
		{
			Controller->UnPossess();
			Controller->Possess(Character);
		}
		// The player's damage window would swallow a second hit of the same size.
		World->AdvanceSeconds(1.0);
		Controller->ActiveForceFeedbackEffects.Reset();
		FHitResult Hit;
		Hit.ImpactPoint = Character->GetActorLocation();
		UGameplayStatics::ApplyPointDamage(Character, 1.0f, FVector(1.0, 0.0, 0.0), Hit, nullptr, nullptr, UDamageType::StaticClass());
		EXPECT_EQ(PlayingCount(PointEffect), Case.PlaysPerHit) << Case.Possessions << " possessions";
		UGameplayStatics::ApplyDamage(Character, 1.0f, nullptr, nullptr, UDamageType::StaticClass());
		EXPECT_EQ(PlayingCount(AreaEffect), Case.PlaysPerHit) << Case.Possessions << " possessions";
	}
	EXPECT_EQ(BindingsOf(Character->HealthComponent->OnDeath, Controller), 2);
	EXPECT_EQ(BindingsOf(Character->HealthComponent->OnHealthAmountChanged, Controller), 2);
	EXPECT_EQ(BindingsOf(Character->WeaponComponent->OnWeaponEquipped, Controller), 2);
	EXPECT_EQ(BindingsOf(Character->WeaponComponent->OnWeaponUnequipped, Controller), 2);
}

// Unpossession lets the pawn tick on its own again; possessing any other pawn forgets the player
// character but still announces the pawn.
TEST_F(FControllerPossession, UnpossessionDropsTheTickOrderAndOtherPawnsAreNotThePlayer)
{
	UPossessionListener* Listener = NewObject<UPossessionListener>();
	Listener->AddToRoot();
	Controller->OnPawnPossessed.AddDynamic(Listener, &UPossessionListener::OnPawnPossessed);

	Controller->UnPossess();
	EXPECT_FALSE(HasTickPrerequisite(Character, Controller));
	EXPECT_EQ(Controller->GetPlayerCharacter(), Character) << "kept until another pawn is possessed";

	APawn* Other = World->Spawn<APawn>(APawn::StaticClass(), FTransform(FVector(500.0, 0.0, 100.0)));
	ASSERT_NE(Other, nullptr);
	Controller->Possess(Other);
	EXPECT_EQ(Controller->GetPlayerCharacter(), nullptr);
	EXPECT_TRUE(HasTickPrerequisite(Other, Controller));
	Controller->UnPossess();
	EXPECT_FALSE(HasTickPrerequisite(Other, Controller));
	Controller->Possess(Character);
	EXPECT_EQ(Listener->Possessions, (TArray<APawn*>{Other, Character}));
	Listener->RemoveFromRoot();
}

// Constructing the game's controller puts the game's rule behind the engine's attitude query.
TEST(ControllerTeamRule, EveryControllerInstallsTheGamesAttitudeRule)
{
	FTestWorld World(ControllerTestWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FGenericTeamId::ResetAttitudeSolver();
	ASSERT_EQ(FGenericTeamId::GetAttitude(FGenericTeamId(0), FGenericTeamId(1)), ETeamAttitude::Hostile) << "the engine's own rule";
	ASSERT_NE(World.Spawn<AMyPlayerController>(), nullptr);

	struct FCase
	{
		uint8 A;
		uint8 B;
		ETeamAttitude::Type Expected;
	};
	const FCase Cases[] = {
		{0, 1, ETeamAttitude::Friendly},
		{1, 1, ETeamAttitude::Friendly},
		{2, 11, ETeamAttitude::Friendly},
		{0, 2, ETeamAttitude::Hostile},
		{11, 1, ETeamAttitude::Hostile},
		{12, 12, ETeamAttitude::Neutral},
		{13, 0, ETeamAttitude::Neutral},
		{3, 255, ETeamAttitude::Neutral},
		{14, 14, ETeamAttitude::Friendly},
		{14, 0, ETeamAttitude::Neutral},
		{200, 5, ETeamAttitude::Neutral},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FGenericTeamId::GetAttitude(FGenericTeamId(Case.A), FGenericTeamId(Case.B)), Case.Expected) << int32(Case.A) << " towards " << int32(Case.B);
	}
}
