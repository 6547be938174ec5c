// The player character in a running world: what it creates and where it hangs, what it wires at
// post-initialisation, what possession and unpossession do to it, its tick, its death, the weapon
// cycling over the backpack's alias slots, the vent receiver choice, the minimap volume, the throw
// start and the camera's movement widening, how the crowd and the AI's senses see the player, the
// scope mode of the held weapon, and the player the starting map spawns with its movement curves.

#include "AbilitySystemGlobals.h"
#include "AIController.h"
#include "Curves/CurveFloat.h"
#include "HUD/HitEffectWidget.h"
#include "Navigation/CrowdManager.h"
#include "Weapons/Firearms/ScopeComponent.h"
#include "Characters/Components/Health/FallingDamageComponent.h"
#include "Components/AudioComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Interaction/MyPhysicsHandleComponent.h"
#include "Interaction/PivotComponent.h"
#include "LevelFlow/InvestigationPointOverlapClient.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPLookAtComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Vision/PlayerHighlightObjectComponent.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "Player/PlayerSkinComponent.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "Player/VR/VRHandsManagerComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SpotLightComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "HUD/Markers/MinimapVolume.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/Throwing/FPPThrowingMechanicReceiverComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Particles/ParticleSystemComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Player/MyCameraComponent.h"
#include "Player/Abilities/SlomoModeComponent.h"
#include "PlayerCharacterTestTypes.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

namespace PlayerCharacterTestsPrivate
{
// Gives each test its own world with the game's controller, the test player and its backpack. The
// three raw pointers are borrowed from that world and must not be used once World is gone. World
// is the only member that owns anything.
class FPlayerCharacterTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerCharacterTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A fatal failure in SetUp makes the test framework skip the test body, so the tests can
		// use Controller, Player and Backpack without checking them again.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Flying takes gravity out of the fixture, so the player stays where it was spawned while
		// the world is stepped. The crowd test also relies on it, because the top speed it reads
		// is then MaxFlySpeed.
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		Backpack = Player->CachedBackpack;
		ASSERT_NE(Backpack, nullptr);
	}

	// The weapon is only spawned into the world. It does not enter the backpack until a test
	// writes it to an alias slot or to CurrentWeapon.
	template <typename T = APlayerCharacterTestWeapon>
	T* SpawnWeapon()
	{
		return World->Spawn<T>();
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UBackpack* Backpack = nullptr;
};

// The socket is part of the answer: with the default NAME_None, a child that hangs from a named
// socket of the right parent still gives false. A null child gives false too.
bool IsAttachedTo(const USceneComponent* Child, const USceneComponent* Parent, FName Socket = NAME_None)
{
	return Child && Child->GetAttachParent() == Parent && Child->GetAttachSocketName() == Socket;
}

// The opacities the hit-effect widget was asked to show its splatter at.
TArray<float>& SplatterOpacities()
{
	// One list serves the whole process, so a test must reset it just before the calls it wants to
	// count.
	static TArray<float> Opacities;
	return Opacities;
}

// Builds, on the first call, a widget class derived from UHitEffectWidget whose ShowBloodSplatter
// is replaced by a recorder. Later calls return the same class, so the derived class and its name
// are made only once.
UClass* RecordingHitEffectClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UHitEffectWidget::StaticClass(), nullptr, TEXT("PlayerCharacterTestHitEffect_C"));
		// The handler reads the start of the parameter block as a float. This holds only while the
		// opacity is the function's first parameter and stays a float; a changed signature would
		// compile and record nonsense.
		Made->SetFunctionHandler(TEXT("ShowBloodSplatter"), [](UObject*, void* Parms) { SplatterOpacities().Add(*static_cast<const float*>(Parms)); });
		// A static C++ pointer is not a reference the garbage collector knows of. Without rooting,
		// the class could be collected between two tests and the static would dangle.
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}
}

using namespace PlayerCharacterTestsPrivate;

// Every component by name, class and creation order; where each hangs; the mesh's own-view flags.
TEST_F(FPlayerCharacterTest, ConstructionMakesTheComponentsInOrderWithTheirNamesAndAttachments)
{
	struct FRow
	{
		UActorComponent* Component;
		const TCHAR* Name;
		UClass* Class;
	};
	// The order of the rows is part of the expectation, not just their content. A component that
	// is added to the player belongs at the place where it is created, between its neighbours.
	const FRow Rows[] = {
		{Player->RotatingComponent, TEXT("RotatingObject"), USceneComponent::StaticClass()},
		{Player->Camera, TEXT("Camera"), UMyCameraComponent::StaticClass()},
		{Player->TrajectoryParticleSystem, TEXT("TrajectoryParticleSystem"), UParticleSystemComponent::StaticClass()},
		{Player->LookAt, TEXT("FPPLookAtComponent"), UFPPLookAtComponent::StaticClass()},
		{Player->AimingComponent, TEXT("AimingComponent"), UAimingComponent::StaticClass()},
		{Player->WeaponComponent, TEXT("WeaponComponent"), UFPPWeaponComponent::StaticClass()},
		{Player->AudioComponentHeartBeats, TEXT("AudioComponentHeartBeats"), UAudioComponent::StaticClass()},
		{Player->FallingDamageComponent, TEXT("FallingDamageComponent"), UFallingDamageComponent::StaticClass()},
		{Player->ThrowMechanicReceiverComponent, TEXT("ThrowMechanicReceiverComponent"), UFPPThrowingMechanicReceiverComponent::StaticClass()},
		{Player->InvestigationPointOverlapClient, TEXT("InvestigationPointOverlapClient"), UInvestigationPointOverlapClient::StaticClass()},
		{Player->FlashlightSpringArmComponent, TEXT("FlashlightSpringArmComponent"), USpringArmComponent::StaticClass()},
		{Player->FlashlightComponent, TEXT("FlashlightComponent"), UFlashlightComponent::StaticClass()},
		{Player->NightVisionSpotLightComponent, TEXT("NightVisionSpotLightComponent"), USpotLightComponent::StaticClass()},
		{Player->VROriginComponent, TEXT("VROriginComponent"), USceneComponent::StaticClass()},
		{Player->VRHandsManagerComponent, TEXT("VRHandsManagerComponent"), UVRHandsManagerComponent::StaticClass()},
		{Player->PawnInteractionComponent, TEXT("PawnInteractionComponent"), UFPPPawnInteractionComponent::StaticClass()},
		{Player->InteractionShapeSmaller, TEXT("InteractionShapeSmaller"), UCapsuleComponent::StaticClass()},
		{Player->ObjectHighlightShape, TEXT("ObjectHighlightShape"), UPlayerHighlightObjectComponent::StaticClass()},
		{Player->DetectiveModeComponent, TEXT("DetectiveModeComponent"), UDetectiveModeComponent::StaticClass()},
		{Player->DialogueInteractiveComponent, TEXT("DialogueInteractiveComponent"), UDialogueInteractiveComponent::StaticClass()},
		{Player->AbilitySystemComponent, TEXT("AbilitySystemComponent"), UMyAbilitySystemComponent::StaticClass()},
		{Player->PlayerTargetingModeComponent, TEXT("PlayerTargetingModeComponent"), UPlayerTargetingModeComponent::StaticClass()},
		{Player->PlayerNightVisionMode, TEXT("PlayerNightVisionModeComponent"), UPlayerNightVisionModeComponent::StaticClass()},
		{Player->ItemDropLocation, TEXT("ItemDropLocation"), UPivotComponent::StaticClass()},
		{Player->CoverComponent, TEXT("CoverComponent"), UFPPCoverComponent::StaticClass()},
		{Player->HealthComponent, TEXT("HealthComponent"), UFPPHealthComponent::StaticClass()},
		{Player->PhysicsHandle, TEXT("PhysicsHandle"), UMyPhysicsHandleComponent::StaticClass()},
		{Player->GrabLocation, TEXT("GrabLocation"), USceneComponent::StaticClass()},
		{Player->PlayerSkinComponent, TEXT("PlayerSkinComponent"), UPlayerSkinComponent::StaticClass()},
	};
	TArray<UActorComponent*> Owned;
	Player->GetComponents(Owned);
	// INDEX_NONE is -1, so the first row passes at index 0 or above. Indices only have to rise,
	// not follow one another, which leaves room for components that the table does not list. A row
	// that is not among the owned components gives -1 and fails, because -1 is never greater than
	// the index before it.
	int32 LastIndex = INDEX_NONE;
	for (const FRow& Row : Rows)
	{
		ASSERT_NE(Row.Component, nullptr) << Row.Name;
		EXPECT_EQ(Row.Component->GetFName(), FName(Row.Name));
		EXPECT_TRUE(Row.Component->IsA(Row.Class)) << Row.Name;
		const int32 Index = Owned.Find(Row.Component);
		EXPECT_GT(Index, LastIndex) << Row.Name << " is created after the one before it";
		LastIndex = Index;
	}

	USkeletalMeshComponent* Mesh = Player->GetMesh();
	// The chain checked here is capsule, rotating object, mesh, camera. Pitching the rotating
	// object therefore carries the mesh and the view with it, while the capsule stays upright. The
	// tick test reads the pitch from that same object.
	EXPECT_TRUE(IsAttachedTo(Player->RotatingComponent, Player->GetCapsuleComponent()));
	EXPECT_TRUE(IsAttachedTo(Mesh, Player->RotatingComponent));
	EXPECT_TRUE(IsAttachedTo(Player->Camera, Mesh, Player->CameraAttachPoint));
	EXPECT_TRUE(IsAttachedTo(Player->FlashlightSpringArmComponent, Mesh, TEXT("BE_Camera_01")));
	EXPECT_TRUE(IsAttachedTo(Player->FlashlightComponent, Player->FlashlightSpringArmComponent));
	EXPECT_TRUE(IsAttachedTo(Player->NightVisionSpotLightComponent, Player->FlashlightSpringArmComponent));
	EXPECT_TRUE(IsAttachedTo(Player->VROriginComponent, Player->GetCapsuleComponent()));
	EXPECT_TRUE(IsAttachedTo(Player->InteractionShapeSmaller, Player->RotatingComponent));
	EXPECT_TRUE(IsAttachedTo(Player->ItemDropLocation, Player->GetRootComponent()));
	EXPECT_TRUE(IsAttachedTo(Player->GrabLocation, Player->Camera));
	EXPECT_EQ(Player->TrajectoryParticleSystem->GetAttachParent(), nullptr);
	EXPECT_TRUE(Player->Camera->bConstrainAspectRatio);
	EXPECT_TRUE(Player->DetectiveModeComponent->ComponentTags.Contains(FName(TEXT("IgnoreOverlapOnClose"))));
	EXPECT_FALSE(Mesh->CastShadow);
	EXPECT_FALSE(Mesh->bCastDynamicShadow);
	EXPECT_TRUE(Mesh->bOnlyOwnerSee);
	EXPECT_EQ(Player->GameplayActivationComponent, nullptr) << "the player is never switched off by distance";
	EXPECT_EQ(Player->FPPMovement, Cast<UFPPMovementComponent>(Player->GetCharacterMovement()));
	EXPECT_NE(Player->FPPMovement, nullptr);

	// The keys whose presses never count as activity, in their order.
	const TArray<FKey> Ignored = {EKeys::Gamepad_LeftTriggerAxis, EKeys::Gamepad_RightTriggerAxis, EKeys::Gamepad_RightX, EKeys::Gamepad_LeftX,
		EKeys::Gamepad_RightY, EKeys::Gamepad_LeftY, EKeys::Gamepad_Left2D, EKeys::Gamepad_Right2D, EKeys::MouseX, EKeys::MouseY,
		EKeys::MouseWheelAxis, EKeys::Mouse2D};
	// Array equality compares position by position, so the same keys in another order fail as
	// well.
	EXPECT_EQ(Player->IdleIgnoredKeys, Ignored);
}

// A body without any optional component is possessed, ticks, cycles weapons, is thrown about and
// dies without touching what it lacks.
TEST_F(FPlayerCharacterTest, SubclassWithoutOptionalComponentsConstructsTicksAndDies)
{
	ABarePlayerCharacter* Bare = World->Spawn<ABarePlayerCharacter>(ABarePlayerCharacter::StaticClass(), FTransform(FVector(0.0, 500.0, 200.0)));
	ASSERT_NE(Bare, nullptr);
	for (const FName& Name : ABarePlayerCharacter::OptionalComponentNames())
	{
		// The search goes through the owned components by name and not through the player's member
		// pointers. A component that was created but not stored in its member would still be
		// found.
		TArray<UActorComponent*> Owned;
		Bare->GetComponents(Owned);
		EXPECT_FALSE(Owned.ContainsByPredicate([&Name](const UActorComponent* C) { return C->GetFName() == Name; })) << *Name.ToString();
	}
	ASSERT_NE(Bare->HealthComponent, nullptr);
	ASSERT_NE(Bare->Camera, nullptr);
	// Passing false turns off the search through the actor's components, so the answer comes only
	// from the actor's ability system interface. The bare body must answer null there, while the
	// full player answers with its own component.
	EXPECT_EQ(UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(Bare, false), nullptr);
	EXPECT_EQ(UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(Player, false), Player->AbilitySystemComponent.Get());

	// The controller still holds the fixture's player at this point. Possessing another pawn
	// releases the old one first, so Player is unpossessed for the rest of the test.
	Controller->Possess(Bare);
	ASSERT_EQ(Controller->GetPawn(), Bare);
	World->Step(5);
	// Most of these calls have no expectation of their own. Each enters a path that works with an
	// optional component on the full player, and the test fails by crashing if such a path uses a
	// pointer that is null here.
	Bare->NextWeapon();
	Bare->PreviousWeapon();
	Bare->OnEquipmentSlot1();
	Bare->OnVentCoverOverlap(FVector::ZeroVector, FVector::ForwardVector, 1.0f);
	Bare->UpdateMinimap();
	Bare->LaunchCharacter(FVector(0.0, 0.0, 300.0), false, false);
	EXPECT_TRUE(Bare->CanBeGrabbed());
	FVector Location;
	FRotator Rotation;
	FVector Velocity;
	// The start value of -1 is not a possible result, so reading 0 afterwards proves that the call
	// wrote the speed.
	int32 Speed = -1;
	Bare->GetThrowStartParameters(Location, Rotation, Velocity, Speed);
	EXPECT_EQ(Speed, 0);

	Bare->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_FALSE(Bare->HealthComponent->IsAlive());
	// The ticks after death are deliberate, since the dead body must also get through its tick
	// without the optional components. Unpossession comes last and must still hide the body.
	World->Step(5);
	Controller->UnPossess();
	World->Step(2);
	EXPECT_TRUE(Bare->IsHidden());
}

// What post-initialisation hands over and binds, each seen through the behaviour it gives.
TEST_F(FPlayerCharacterTest, PostInitialisationWiresTheComponents)
{
	EXPECT_EQ(Player->FPPThrowerComponent, Player->FindComponentByClass<UFPPThrowerComponent>());
	EXPECT_NE(Player->FPPThrowerComponent, nullptr);
	EXPECT_EQ(Player->GetSlomoModeComponent(), Player->FindComponentByClass<USlomoModeComponent>());
	EXPECT_NE(Player->GetSlomoModeComponent(), nullptr);
	EXPECT_EQ(Player->WeaponComponent->GetTrajectoryParticleComponent(), Player->TrajectoryParticleSystem.Get());
	EXPECT_FALSE(Player->TrajectoryParticleSystem->bAutoActivate);
	EXPECT_FALSE(Player->FlashlightSpringArmComponent->bDoCollisionTest);
	EXPECT_TRUE(Player->FlashlightSpringArmComponent->bEnableCameraRotationLag);
	EXPECT_FLOAT_EQ(Player->FlashlightSpringArmComponent->CameraRotationLagSpeed, 10.0f);
	EXPECT_EQ(Backpack, World->GetWorld()->GetGameState<AMyGameState>()->Backpack.Get());

	// The backpack's weapon change reaches the hands.
	APlayerCharacterTestWeapon* Rifle = SpawnWeapon();
	// The weapon is written directly and the delegate is broadcast by hand. This isolates the
	// player's binding from the functions with which the backpack normally changes weapons.
	Backpack->CurrentWeapon = Rifle;
	Backpack->WeaponChangedDelegate.Broadcast();
	EXPECT_EQ(Player->WeaponComponent->WeaponToSwitchTo, Rifle);

	// Being grabbed ends detective mode at once.
	Player->DetectiveModeComponent->SetDetectiveModeActiveState(true);
	// Checked first, because detective mode that failed to start would make the later expectation
	// pass for no reason.
	ASSERT_TRUE(Player->DetectiveModeComponent->IsDetectiveModeActive());
	// The sequence gets no thrower, which is enough here: the start event is what the player is
	// bound to, and that event ends detective mode.
	Player->ThrowMechanicReceiverComponent->BeginSequence(nullptr);
	EXPECT_FALSE(Player->DetectiveModeComponent->IsDetectiveModeActive());

	// Bound once each, however often post-initialisation would run.
	auto BindingsOf = [this](const FMulticastScriptDelegate& Event)
	{
		int32 Count = 0;
		for (const FScriptDelegate& Binding : Event.GetInvocationList())
		{
			Count += Binding.GetUObject() == Player ? 1 : 0;
		}
		return Count;
	};
	EXPECT_EQ(BindingsOf(Player->HealthComponent->OnDeath), 1);
	EXPECT_EQ(BindingsOf(Player->HealthComponent->OnDamageReceived), 1);
	EXPECT_EQ(BindingsOf(Player->DetectiveModeComponent->OnDetectiveModeEvent), 1);
	EXPECT_EQ(BindingsOf(Player->GameplayComponent->OnDetected), 1) << "detection logic is on by default";
	EXPECT_EQ(BindingsOf(Player->ThrowMechanicReceiverComponent->OnBeginSequence), 1);
	EXPECT_EQ(BindingsOf(Backpack->WeaponChangedDelegate), 1);

	// Begin play made and applied both screen effects.
	ASSERT_NE(Player->GetPostProcessGrain(), nullptr);
	ASSERT_NE(Player->GetPostProcessBlur(), nullptr);
	EXPECT_TRUE(Player->GetPostProcessGrain()->bActive);
	EXPECT_TRUE(Player->GetPostProcessBlur()->bActive);
}

// Possession by the game's controller brings the HUD widget and the team; unpossession hides the
// body, takes its collision and AI visibility away and drops the widget; another controller gets
// no widget.
TEST_F(FPlayerCharacterTest, PossessionAndUnpossession)
{
	ASSERT_NE(Player->FPPHUDWidget, nullptr);
	// The pointer is kept apart because unpossession clears the player's own. The test needs the
	// old widget afterwards to ask whether it has left the viewport.
	UFPPHudWidget* Widget = Player->FPPHUDWidget;
	EXPECT_TRUE(Widget->IsInViewport());
	EXPECT_EQ(Player->OwningPlayerController, Controller);
	EXPECT_EQ(Player->GetMyPlayerController(), Controller);
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(0));
	EXPECT_FALSE(Player->IsHidden());
	EXPECT_TRUE(Player->GetActorEnableCollision());
	EXPECT_TRUE(Player->GameplayComponent->bVisibleForAI);
	EXPECT_TRUE(Player->GameplayComponent->bCanBeTargetForEnemy);

	// The aim flags and the near-death weight are moved off their resting values first.
	// Unpossession must bring them back to false, true and 0, which could not be told from doing
	// nothing if they already stood there.
	Player->AimingComponent->bAimActive = true;
	Player->AimingComponent->bAimBlendFinished = false;
	Player->HealthComponent->GetPostProcessNearDeath()->BlendWeight = 0.7f;
	// The HUD's blood on the screen, showing a splatter.
	Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, UHUDWidget::StaticClass());
	ASSERT_NE(Controller->HUDObject, nullptr);
	UHitEffectWidget* HitEffect = CreateWidget<UHitEffectWidget>(Controller, RecordingHitEffectClass());
	ASSERT_NE(HitEffect, nullptr);
	Controller->HUDObject->HitEffectWidget = HitEffect;
	// Visible beforehand, so that Hidden after unpossession can only come from a change.
	HitEffect->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
	// Emptied right before UnPossess, so the list holds only what that call causes. The expected
	// content is exactly one entry of 0.0, meaning one splatter call with no opacity; a second
	// call would fail the comparison.
	SplatterOpacities().Reset();
	Controller->UnPossess();
	EXPECT_EQ(HitEffect->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_EQ(SplatterOpacities(), TArray<float>{0.0f}) << "the splatter goes with the player";
	EXPECT_TRUE(Player->IsHidden());
	EXPECT_FALSE(Player->GetActorEnableCollision());
	EXPECT_FALSE(Player->IsActorTickEnabled());
	EXPECT_FALSE(Player->GameplayComponent->bVisibleForAI);
	EXPECT_FALSE(Player->GameplayComponent->bCanBeTargetForEnemy);
	EXPECT_EQ(Player->FPPHUDWidget, nullptr);
	EXPECT_FALSE(Widget->IsInViewport());
	EXPECT_FALSE(Player->AimingComponent->bAimActive);
	EXPECT_TRUE(Player->AimingComponent->bAimBlendFinished);
	EXPECT_FLOAT_EQ(Player->HealthComponent->GetPostProcessNearDeath()->BlendWeight, 0.0f);

	// Back again: shown, colliding and visible to the AI from the class defaults.
	Controller->Possess(Player);
	EXPECT_FALSE(Player->IsHidden());
	EXPECT_TRUE(Player->GetActorEnableCollision());
	EXPECT_TRUE(Player->GameplayComponent->bVisibleForAI);
	EXPECT_NE(Player->FPPHUDWidget, nullptr);

	// A controller of the engine's own makes no widget and is not the owning controller.
	Controller->UnPossess();
	// Showing the body does not depend on the kind of controller, so the player is visible again.
	// The HUD widget and OwningPlayerController do depend on it, and both stay null because this
	// controller is not an AMyPlayerController.
	APlayerController* Plain = World->Spawn<APlayerController>();
	ASSERT_NE(Plain, nullptr);
	Plain->Possess(Player);
	EXPECT_EQ(Player->FPPHUDWidget, nullptr);
	EXPECT_EQ(Player->OwningPlayerController, nullptr);
	EXPECT_FALSE(Player->IsHidden());
}

// The pivot follows the view pitch unless the view is locked; the aiming screen effect follows aiming.
TEST_F(FPlayerCharacterTest, TickCarriesTheViewPitchAndTheAimingEffect)
{
	// Pitch and yaw take different ways. The pitch of -30 goes to the rotating object during the
	// tick, while the yaw of 45 must not appear in its relative rotation.
	Controller->SetControlRotation(FRotator(-30.0, 45.0, 0.0));
	World->Step();
	EXPECT_NEAR(Player->RotatingComponent->GetRelativeRotation().Pitch, -30.0, 1e-3);
	EXPECT_NEAR(Player->RotatingComponent->GetRelativeRotation().Yaw, 0.0, 1e-3);

	Player->SetViewRotationLocked(true);
	// The controller now asks for 20 while the pivot stays at the -30 from before. The difference
	// shows that the tick leaves the pivot alone while the view is locked.
	Controller->SetControlRotation(FRotator(20.0, 45.0, 0.0));
	World->Step();
	EXPECT_NEAR(Player->RotatingComponent->GetRelativeRotation().Pitch, -30.0, 1e-3) << "a locked view keeps the pitch";
	// The body is turned to yaw 10 while the controller still holds 45. Unlocking must overwrite
	// the 45, or the view would jump back to the old direction. No step runs in between, so the
	// handover happens inside SetViewRotationLocked itself.
	Player->SetActorRotation(FRotator(0.0, 10.0, 0.0));
	Player->SetViewRotationLocked(false);
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 10.0, 1e-3) << "unlocking hands the body's rotation to the controller";

	// The flag is set directly, without the aiming logic around it. One step takes the weight to
	// 100 and one step after clearing takes it back to 0, so the tick sets the value outright
	// instead of blending towards it.
	Player->AimingComponent->bAimActive = true;
	World->Step();
	EXPECT_FLOAT_EQ(Player->AimingComponent->PostProcessWeight, 100.0f);
	Player->AimingComponent->bAimActive = false;
	World->Step();
	EXPECT_FLOAT_EQ(Player->AimingComponent->PostProcessWeight, 0.0f);
}

// Death hides the HUD, enables the death effect and switches the flashlight off.
TEST_F(FPlayerCharacterTest, DeathHidesTheHudEnablesTheDeathEffectAndSwitchesTheFlashlightOff)
{
	// A plain actor serves as the light. The assertion below makes sure that the flashlight was
	// really on, so that finding it off later is the effect of the death.
	AActor* Light = World->Spawn<AActor>();
	Player->FlashlightComponent->FlashlightActor = Light;
	Player->FlashlightComponent->SetFlashlightState(true);
	ASSERT_TRUE(Player->FlashlightComponent->IsFlashlightOn());
	// This can be null in a world without a HUD. The three HUD expectations at the end then do not
	// run, and the test covers only the death effect and the flashlight.
	UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(World->GetWorld());
	ULightweightPostProcess* DeathEffect = Player->HealthComponent->GetPostProcessDeath();
	ASSERT_NE(DeathEffect, nullptr);
	EXPECT_FALSE(DeathEffect->bIsEnabled);

	Player->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	ASSERT_FALSE(Player->HealthComponent->IsAlive());
	EXPECT_TRUE(DeathEffect->bIsEnabled);
	EXPECT_FALSE(Player->FlashlightComponent->IsFlashlightOn());
	if (HUD)
	{
		EXPECT_FALSE(HUD->IsShowingHud());
		EXPECT_FALSE(HUD->IsShowingOverlays());
		EXPECT_FALSE(HUD->IsShowingTexts());
	}
}

// Alias slots: a rifle, a bomb held as a class (its weapon spawned apart), another rifle. Both
// directions find the bomb's slot through its weapon class.
TEST_F(FPlayerCharacterTest, NextAndPreviousWeaponCycleTheAliasSlots)
{
	APlayerCharacterTestWeapon* First = SpawnWeapon();
	APlayerCharacterTestBombWeapon* Bomb = SpawnWeapon<APlayerCharacterTestBombWeapon>();
	APlayerCharacterTestWeapon* Last = SpawnWeapon();
	// Slots 0 and 2 name both a class and a weapon instance. Slot 1 has no instance, only the
	// class of the bomb item, and the way from the held bomb to that slot leads through the item's
	// AssociatedWeaponClass.
	Backpack->SlotAliases.SetNum(3);
	Backpack->SlotAliases[0] = {APlayerCharacterTestWeapon::StaticClass(), 1, true, FString(), First};
	Backpack->SlotAliases[1] = {APlayerCharacterTestBombItem::StaticClass(), 1, false, FString(), nullptr};
	Backpack->SlotAliases[2] = {APlayerCharacterTestWeapon::StaticClass(), 1, true, FString(), Last};

	struct FCase
	{
		AWeapon* Current;
		bool bNext;
		AWeapon* Expected;
	};
	// With the slots numbered 0 to 2, the bomb stands at 1: next gives 2 (Last) and previous gives
	// 0 (First). The other two rows cover the wrap at both ends: previous from 0 goes to 2, and
	// next from 2 goes to 0. No row steps onto the bomb's slot.
	const FCase Cases[] = {
		{Bomb, true, Last},
		{Bomb, false, First},
		{First, false, Last},
		{Last, true, First},
	};
	for (const FCase& Case : Cases)
	{
		// Written anew for every row, so a row does not depend on where the one before it ended.
		Backpack->CurrentWeapon = Case.Current;
		Case.bNext ? Player->NextWeapon() : Player->PreviousWeapon();
		EXPECT_EQ(Backpack->CurrentWeapon, Case.Expected) << (Case.bNext ? "next" : "previous") << " from " << (Case.Current ? *Case.Current->GetName() : TEXT("none"));
		EXPECT_EQ(Player->WeaponComponent->WeaponToSwitchTo, Case.Expected) << "the hands follow the backpack";
	}

	// A weapon in no alias slot cycles nowhere.
	AWeapon* Stray = SpawnWeapon();
	Backpack->CurrentWeapon = Stray;
	Player->NextWeapon();
	Player->PreviousWeapon();
	EXPECT_EQ(Backpack->CurrentWeapon, Stray);
}

TEST_F(FPlayerCharacterTest, WeaponCyclingIsRefusedWhileBusy)
{
	APlayerCharacterTestWeapon* First = SpawnWeapon();
	APlayerCharacterTestWeapon* Second = SpawnWeapon();
	Backpack->SlotAliases.SetNum(2);
	Backpack->SlotAliases[0] = {APlayerCharacterTestWeapon::StaticClass(), 1, true, FString(), First};
	Backpack->SlotAliases[1] = {APlayerCharacterTestWeapon::StaticClass(), 1, true, FString(), Second};

	// Each row turns one switch on a player that is otherwise free to change weapons. A new reason
	// for refusing needs a row here and also a line in the reset at the end of the loop.
	struct FCase
	{
		const char* What;
		TFunction<void(AFPPCharacter&)> Apply;
	};
	const FCase Cases[] = {
		{"input disabled", [](AFPPCharacter& P) { P.bInputEnabled = false; }},
		{"interacting", [](AFPPCharacter& P) { P.PawnInteractionComponent->bIsInteracting = true; }},
		{"weapon action", [](AFPPCharacter& P) { P.WeaponComponent->WeaponEquipState = EWeaponEquipState::Action; }},
		{"detective mode", [](AFPPCharacter& P) { P.DetectiveModeComponent->SetDetectiveModeActiveState(true); }},
		{"switching not allowed", [](AFPPCharacter& P) { P.WeaponComponent->SetWeaponCanBeChanged(false); }},
		{"weapon changing", [](AFPPCharacter& P) { P.WeaponComponent->bWeaponChanging = true; }},
	};
	for (const FCase& Case : Cases)
	{
		Backpack->CurrentWeapon = First;
		Case.Apply(*Player);
		Player->NextWeapon();
		Player->PreviousWeapon();
		EXPECT_EQ(Backpack->CurrentWeapon, First) << Case.What;
		// Back to a player free to switch.
		Player->bInputEnabled = true;
		Player->PawnInteractionComponent->bIsInteracting = false;
		Player->WeaponComponent->WeaponEquipState = EWeaponEquipState::Equipped;
		Player->DetectiveModeComponent->SetDetectiveModeActiveState(false);
		Player->WeaponComponent->SetWeaponCanBeChanged(true);
		Player->WeaponComponent->bWeaponChanging = false;
	}
	// CurrentWeapon is still First from the last row, so one step forward must reach Second. This
	// proves that the reset is complete and that the two slots can be cycled at all.
	Player->NextWeapon();
	EXPECT_EQ(Backpack->CurrentWeapon, Second) << "free again, the cycling works";
	EXPECT_TRUE(Player->CanInteract());
}

// The four equipment slots choose alias slots 0-3, only those that can be chosen.
TEST_F(FPlayerCharacterTest, EquipmentSlotsChooseTheirAliasSlot)
{
	APlayerCharacterTestWeapon* First = SpawnWeapon();
	APlayerCharacterTestWeapon* Third = SpawnWeapon();
	Backpack->SlotAliases.SetNum(3);
	Backpack->SlotAliases[0] = {APlayerCharacterTestWeapon::StaticClass(), 1, true, FString(), First};
	// A default slot stands between two filled ones, so the second equipment slot points at a
	// place that exists but holds nothing. The fourth goes past the end of the array, which has
	// three entries.
	Backpack->SlotAliases[1] = FBackpackSlot();
	Backpack->SlotAliases[2] = {APlayerCharacterTestWeapon::StaticClass(), 1, true, FString(), Third};
	Backpack->CurrentWeapon = nullptr;

	struct FCase
	{
		void (AFPPCharacter::*Slot)();
		AWeapon* Expected;
	};
	// The rows build on each other and must keep their order. Equipment slots count from 1 and
	// alias slots from 0, so slot 3 picks index 2 and brings Third into hand. Slots 2 and 4 must
	// then leave Third where it is, and slot 1 finally picks index 0. Starting from a null weapon
	// makes the first row a real change.
	const FCase Cases[] = {
		{&AFPPCharacter::OnEquipmentSlot3, Third},
		{&AFPPCharacter::OnEquipmentSlot2, Third}, // empty alias slot
		{&AFPPCharacter::OnEquipmentSlot4, Third}, // no fourth alias slot
		{&AFPPCharacter::OnEquipmentSlot1, First},
	};
	int32 Row = 0;
	for (const FCase& Case : Cases)
	{
		(Player->*Case.Slot)();
		EXPECT_EQ(Backpack->CurrentWeapon, Case.Expected) << "row " << Row++;
	}
}

// The nearest receiver gets the vent; a tie keeps the first registered; the others are told they
// were passed over; a receiver that is gone is skipped.
TEST_F(FPlayerCharacterTest, VentGoesToTheNearestReceiverTiesToTheFirst)
{
	// A and B stand 300 units from the vent on opposite sides, an exact tie. Gone stands on the
	// vent itself at distance 0 and is registered first, so it would win on both counts if it were
	// not skipped.
	const FVector Vent(100.0, 0.0, 0.0);
	AVentReceiverProbe* A = World->Spawn<AVentReceiverProbe>(AVentReceiverProbe::StaticClass(), FTransform(FVector(100.0, 300.0, 0.0)));
	AVentReceiverProbe* B = World->Spawn<AVentReceiverProbe>(AVentReceiverProbe::StaticClass(), FTransform(FVector(100.0, -300.0, 0.0)));
	AVentReceiverProbe* Gone = World->Spawn<AVentReceiverProbe>(AVentReceiverProbe::StaticClass(), FTransform(Vent));
	Controller->RegisterVentNotificationReceiver(Gone);
	Controller->RegisterVentNotificationReceiver(A);
	Controller->RegisterVentNotificationReceiver(B);
	// Destroyed without being unregistered, so the test covers a receiver that disappears while
	// the controller was still told to notify it. The step gives the world time to finish the
	// removal.
	Gone->Destroy();
	World->Step();

	Player->OnVentCoverOverlap(Vent, FVector(0.0, 1.0, 0.0), 2.5f);
	EXPECT_EQ(A->Chosen, 1);
	EXPECT_EQ(A->NotChosen, 0);
	EXPECT_EQ(B->Chosen, 0);
	EXPECT_EQ(B->NotChosen, 1);
	EXPECT_EQ(A->LastLocation, Vent);
	EXPECT_EQ(A->LastDirection, FVector(0.0, 1.0, 0.0));
	EXPECT_FLOAT_EQ(A->LastWaitTime, 2.5f);

	// Nearer to B now.
	Player->OnVentCoverOverlap(FVector(100.0, -200.0, 0.0), FVector::ForwardVector, 1.0f);
	EXPECT_EQ(B->Chosen, 1);
	EXPECT_EQ(A->NotChosen, 1);

	// Without the game's controller nobody hears of it.
	Controller->UnPossess();
	Player->OnVentCoverOverlap(Vent, FVector::ForwardVector, 1.0f);
	// The first vent counted once for A and once for B, and so did the second, which makes 4. The
	// third must add nothing, neither as chosen nor as passed over.
	EXPECT_EQ(A->Chosen + A->NotChosen + B->Chosen + B->NotChosen, 4);
}

// A volume the player stands in becomes the current minimap volume once; later updates leave it.
TEST_F(FPlayerCharacterTest, MinimapVolumeAppliesItselfOnce)
{
	AMinimapVolume* Volume = World->Spawn<AMinimapVolume>(AMinimapVolume::StaticClass(), FTransform(Player->GetActorLocation()));
	ASSERT_NE(Volume, nullptr);
	// The box reaches 500 units from its centre in each direction, and the centre is the player's
	// own location, so the player is well inside. The two steps let the overlap be registered
	// before the minimap is updated.
	Volume->GetBrushComponent()->SetBoxExtent(FVector(500.0));
	Volume->GetBrushComponent()->SetGenerateOverlapEvents(true);
	World->Step(2);
	AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetWorld()->GetAuthGameMode());
	ASSERT_NE(GameMode, nullptr);

	Player->UpdateMinimap();
	EXPECT_EQ(GameMode->CurrentMinimapVolume, Volume);
	EXPECT_TRUE(Volume->IsApplied());
	// Clearing the game mode's pointer by hand makes a second application visible. If the volume
	// applied itself again, the pointer would be set again; it stays null because IsApplied
	// already holds.
	GameMode->CurrentMinimapVolume = nullptr;
	Player->UpdateMinimap();
	Player->UpdateMinimap();
	EXPECT_EQ(GameMode->CurrentMinimapVolume, nullptr) << "a volume applies itself only once";

	// Only the player character counts.
	AMinimapVolume* Other = World->Spawn<AMinimapVolume>();
	// A plain actor is passed directly, without any overlap. The call must leave the volume
	// unapplied, so it can still be used by the real player later.
	Other->ApplyToPlayer(World->Spawn<AActor>());
	EXPECT_FALSE(Other->IsApplied());
}

// The throw leaves the camera 50 units ahead, pitched up by the offset, faded out from
// 90 - 1.5 x offset to nothing at the vertical.
TEST_F(FPlayerCharacterTest, ThrowStartPitchOffsetFadesNearTheVertical)
{
	struct FCase
	{
		double Pitch;
		double Expected;
	};
	// With an offset of 15 the fade starts at 90 - 1.5 x 15 = 67.5 and is 22.5 degrees long. At
	// 67.5 the full 15 still applies and gives 82.5. At 78.75 half of the fade is done, so 7.5 is
	// added and the result is 86.25. At 89 about 0.67 remains, and at 90 nothing does, so the
	// throw does not tip over the vertical.
	const FCase Cases[] = {{-40.0, -25.0}, {0.0, 15.0}, {67.5, 82.5}, {78.75, 86.25}, {89.0, 89.0 + 15.0 * (1.0 - 21.5 / 22.5)}, {90.0, 90.0}};
	Player->SetViewRotationLocked(true);
	for (const FCase& Case : Cases)
	{
		// The camera is turned directly and the loop runs no world step, so the tick cannot move
		// the view between setting the pitch and reading the result.
		Player->Camera->SetWorldRotation(FRotator(Case.Pitch, 30.0, 0.0));
		FVector Location;
		FRotator Rotation;
		FVector Velocity;
		int32 Speed = -1;
		Player->GetThrowStartParameters(Location, Rotation, Velocity, Speed);
		EXPECT_NEAR(Rotation.Pitch, Case.Expected, 1e-3) << "camera pitch " << Case.Pitch;
		if (Case.Pitch < 90.0)
		{
			// Straight up has no yaw of its own.
			EXPECT_NEAR(Rotation.Yaw, 30.0, 1e-3);
		}
		// The start point lies along the camera's own direction, without the pitch offset. Only
		// the throw's rotation is raised; using the raised direction here would move the point
		// upwards.
		const FVector Expected = Player->Camera->GetComponentLocation() + 50.0 * Player->Camera->GetComponentRotation().Vector();
		EXPECT_NEAR(FVector::Dist(Location, Expected), 0.0, 1e-3);
		EXPECT_EQ(Velocity, Player->GetCharacterMovement()->Velocity);
		EXPECT_EQ(Speed, 0);
	}
}

// The camera's field of view is the base plus the movement widening, unless aiming ignores it.
TEST(PlayerCamera, AdditionalMovementFieldOfView)
{
	// The component is made without an owner or a world, so the arithmetic of its setters is
	// tested alone. The widened value goes into FieldOfView, while BaseFov keeps the 90 that was
	// set, so widening again does not build on an already widened view.
	UMyCameraComponent* Camera = NewObject<UMyCameraComponent>();
	Camera->SetFieldOfView(90.0f);
	Camera->SetAdditionalMovementFOV(10.0f);
	EXPECT_FLOAT_EQ(Camera->FieldOfView, 100.0f);
	EXPECT_FLOAT_EQ(Camera->BaseFov, 90.0f);

	// While ignored, the widening is still stored (15) but not added, so the view is exactly the
	// new base of 80. Storing it means that the value is not lost during aiming.
	Camera->bIsAdditionalFOVIgnored = true;
	Camera->SetFieldOfView(80.0f);
	Camera->SetAdditionalMovementFOV(15.0f);
	EXPECT_FLOAT_EQ(Camera->FieldOfView, 80.0f) << "ignored while aiming";
	EXPECT_FLOAT_EQ(Camera->AdditionalMovementFOV, 15.0f);

	Camera->bIsAdditionalFOVIgnored = false;
	// With the flag cleared, the next widening counts again: 80 + 5 = 85. The earlier 15 is
	// replaced, not added to.
	Camera->SetAdditionalMovementFOV(5.0f);
	EXPECT_FLOAT_EQ(Camera->FieldOfView, 85.0f);
	EXPECT_FLOAT_EQ(Camera->BaseFov, 80.0f);
}

// Not while an enemy holds or throws the player, nor during the protection after a throw.
TEST_F(FPlayerCharacterTest, CanBeGrabbedOnlyWhenIdleOrCoolingDownAndUnprotected)
{
	UFPPThrowingMechanicReceiverComponent* Receiver = Player->ThrowMechanicReceiverComponent;
	struct FCase
	{
		EThrowingState State;
		bool bExpected;
	};
	const FCase Cases[] = {{EThrowingState::IDLE, true}, {EThrowingState::COOLDOWN, true}, {EThrowingState::HOLDING, false},
		{EThrowingState::THROWING, false}, {EThrowingState::BEGINING, false}};
	for (const FCase& Case : Cases)
	{
		Receiver->SetState(Case.State);
		EXPECT_EQ(Player->CanBeGrabbed(), Case.bExpected) << static_cast<int32>(Case.State);
	}
	// The last row left the receiver in a state that forbids grabbing. Without going back to idle,
	// the refusal checked below could come from that state and say nothing about the protection
	// time.
	Receiver->SetState(EThrowingState::IDLE);
	Receiver->AfterThrowProtectionTime = 1.0f;
	Receiver->BeginSequence(nullptr);
	EXPECT_FALSE(Player->CanBeGrabbed());
	// A tenth of a second more than the protection time of 1.0, so the result does not hang on the
	// exact frame in which the protection ends.
	World->AdvanceSeconds(1.1);
	EXPECT_TRUE(Player->CanBeGrabbed());
}

// The starting map spawns the blueprint player for player 0, possessed by the game's controller,
// with its HUD widget and team, and it stands on the floor.
TEST(PlayerCharacterStartingMap, PlayerIsSpawnedPossessedAndStandsOnTheFloor)
{
	// This test builds its own world from the map and does not use the fixture, so neither the
	// test game mode nor the flying mode applies. The player has to fall and land by itself.
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/MAP_StartingMap");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerController* Controller = Cast<AMyPlayerController>(World.GetPlayerController());
	ASSERT_NE(Controller, nullptr);
	AFPPCharacter* Player = Cast<AFPPCharacter>(Controller->GetPawn());
	ASSERT_NE(Player, nullptr);
	EXPECT_EQ(Player->GetClass()->GetName(), TEXT("BP_PlayerCharacter_C"));
	EXPECT_EQ(UGlobalFunctionLibrary::GetFPPCharacter(World.GetWorld()), Player);
	EXPECT_NE(Player->FPPHUDWidget, nullptr);
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(0));
	EXPECT_NE(Player->FPPThrowerComponent, nullptr);
	EXPECT_NE(Player->GetSlomoModeComponent(), nullptr);

	// Gives the player time to settle, because right after spawning it need not be in walking mode
	// yet.
	World.Step(60);
	EXPECT_TRUE(Player->GetCharacterMovement()->IsMovingOnGround());
	EXPECT_TRUE(Player->IsActorTickEnabled());
	// The actor's location is the centre of its capsule. Standing on a floor at height 0 therefore
	// puts Z at the capsule's half height, and the tolerance of 5 leaves room for the small gap
	// that character movement keeps above the floor.
	EXPECT_NEAR(Player->GetActorLocation().Z, Player->GetCapsuleComponent()->GetScaledCapsuleHalfHeight(), 5.0) << "on the floor at height 0";
}

// The player is in the crowd from begin play to end play and answers it with its capsule widened,
// its movement's top speed and its masks; the AI's sight and close sense ask the gameplay
// component (visible for AI, alive, and for sight a line from the observer's controller).
TEST_F(FPlayerCharacterTest, CrowdAndAiSensesSeeThePlayerThroughItsGameplayComponent)
{
	UCrowdManager* Crowd = UCrowdManager::GetCurrent(World->GetWorld());
	ASSERT_NE(Crowd, nullptr);
	EXPECT_TRUE(Crowd->IsAgentRegistered(Player));
	EXPECT_EQ(Crowd->GetNumAgents(), 1);

	// Each group number becomes one bit, and several calls add up in the same mask. Group 2 gives
	// 4, groups 0 and 3 give 1 + 8 = 9, and group 5 gives 32.
	Player->PlayerAvoidanceGroup.SetGroup(2);
	Player->GroupsToAvoid.SetGroup(0);
	Player->GroupsToAvoid.SetGroup(3);
	Player->GroupsToIgnore.SetGroup(5);
	EXPECT_EQ(Player->GetCrowdAgentAvoidanceGroup(), 1 << 2);
	EXPECT_EQ(Player->GetCrowdAgentGroupsToAvoid(), (1 << 0) | (1 << 3));
	EXPECT_EQ(Player->GetCrowdAgentGroupsToIgnore(), 1 << 5);
	float Radius = 0.0f;
	float HalfHeight = 0.0f;
	Player->GetCrowdAgentCollisions(Radius, HalfHeight);
	// Only the radius is widened, by 50 units; the half height is passed on as it is. The crowd
	// thus keeps more distance around the player without treating it as taller.
	EXPECT_FLOAT_EQ(Radius, Player->GetCapsuleComponent()->GetScaledCapsuleRadius() + 50.0f);
	EXPECT_FLOAT_EQ(HalfHeight, Player->GetCapsuleComponent()->GetScaledCapsuleHalfHeight());
	EXPECT_EQ(Player->GetCrowdAgentLocation(), Player->GetRootComponent()->GetComponentLocation());
	Player->FPPMovement->MaxFlySpeed = 432.0f;
	EXPECT_FLOAT_EQ(Player->GetCrowdAgentMaxSpeed(), 432.0f) << "flying: the movement's top speed";
	Player->FPPMovement->Velocity = FVector(30.0, -40.0, 0.0);
	EXPECT_EQ(Player->GetCrowdAgentVelocity(), Player->GetVelocity());

	// An observer 6 m ahead, driven by an AI controller.
	const FVector Eyes = Player->GetActorLocation();
	ACharacter* Observer = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(Eyes + FVector(600.0, 0.0, 0.0)));
	AAIController* ObserverController = World->Spawn<AAIController>();
	ASSERT_TRUE(Observer && ObserverController);
	ObserverController->Possess(Observer);
	ACharacter* Blind = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(Eyes + FVector(0.0, 600.0, 0.0)));
	ASSERT_NE(Blind, nullptr);

	struct FCase
	{
		const char* What;
		TFunction<void()> Apply;
		const AActor* Looker;
		bool bSeen;
		// The number of line checks the answer should cost. It is 0 where the question is settled
		// before any trace, which tells a refusal by state from a blocked line: both give false,
		// but only the wall row has a count of 1.
		int32 Checks;
	};
	// Declared outside the rows because one row spawns the wall and the next one destroys it.
	APlayerCharacterTestWall* Wall = nullptr;
	// The rows change the same world one after another and cannot be reordered. The wall exists
	// only for its own row, the invisible row removes it first so that the flag alone is the
	// cause, and the last row restores the flag before the player dies.
	const FCase Cases[] = {
		{"in plain view", [] {}, Observer, true, 1},
		{"an observer without a controller", [] {}, Blind, false, 0},
		{"behind a wall", [&] {
			 Wall = World->Spawn<APlayerCharacterTestWall>(APlayerCharacterTestWall::StaticClass(), FTransform(Eyes + FVector(300.0, 0.0, 0.0)));
			 Wall->Box->SetBoxExtent(FVector(20.0, 400.0, 400.0));
		 }, Observer, false, 1},
		{"not visible for AI", [&] {
			 Wall->Destroy();
			 Player->GameplayComponent->bVisibleForAI = false;
		 }, Observer, false, 0},
		{"dead", [&] {
			 Player->GameplayComponent->bVisibleForAI = true;
			 Player->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
		 }, Observer, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		Case.Apply();
		// The three values are recognisable ones. The location must come back untouched in every
		// row, Checks must be counted up from 0, and a strength of 0.7 survives only if the player
		// is seen; otherwise it is set to 0.
		FVector SeenLocation(1.0, 2.0, 3.0);
		int32 Checks = 0;
		float Strength = 0.7f;
		const bool bSeen = Player->CanBeSeenFrom(Case.Looker->GetActorLocation(), SeenLocation, Checks, Strength, Case.Looker);
		EXPECT_EQ(bSeen, Case.bSeen) << Case.What;
		EXPECT_EQ(Checks, Case.Checks) << Case.What;
		EXPECT_FLOAT_EQ(Strength, Case.bSeen ? 0.7f : 0.0f) << Case.What << ": an unseen player has no sight strength";
		EXPECT_EQ(SeenLocation, FVector(1.0, 2.0, 3.0)) << Case.What << ": the seen location is left alone";
		// The close sense asks the same gameplay state, from anywhere.
		EXPECT_EQ(Player->CanBeSensedAsClose(Case.Looker->GetActorLocation()), Player->GameplayComponent->ComputeVisibleForAI()) << Case.What;
		// Only the first row meets both conditions, so this part runs while the player is alive
		// and in plain view.
		if (Case.Checks == 1 && Case.bSeen)
		{
			// The sight sense's own entry point gives the same answer.
			FCanBeSeenFromContext Context;
			Context.ObserverLocation = Case.Looker->GetActorLocation();
			Context.IgnoreActor = Case.Looker;
			int32 Async = -1;
			// Going through the interface pointer selects the overload that takes a context, which
			// is the one the engine's sight sense calls. Async starts at -1 and must become 0: the
			// answer is given at once, with no trace left pending.
			const IAISightTargetInterface* SightTarget = Player;
			EXPECT_EQ(SightTarget->CanBeSeenFrom(Context, SeenLocation, Checks, Async, Strength), UAISense_Sight::EVisibilityResult::Visible);
			EXPECT_EQ(Async, 0);
			EXPECT_TRUE(Player->CanBeSensedAsClose(FVector::ZeroVector));
		}
	}
	EXPECT_FALSE(Player->CanBeSensedAsClose(FVector::ZeroVector)) << "a dead player is not close to anyone";

	// End play leaves the crowd.
	Controller->UnPossess();
	Player->Destroy();
	World->Step();
	EXPECT_EQ(Crowd->GetNumAgents(), 0);
}

// Scope mode is the backpack's current weapon's scope in use: never without a weapon or a scope.
TEST_F(FPlayerCharacterTest, ScopeModeIsTheCurrentWeaponsScopeInUse)
{
	APlayerCharacterTestScopedWeapon* Scoped = SpawnWeapon<APlayerCharacterTestScopedWeapon>();
	APlayerCharacterTestWeapon* Plain = SpawnWeapon();
	ASSERT_TRUE(Scoped && Plain);
	struct FCase
	{
		AWeapon* Current;
		bool bScopeInUse;
		bool bExpected;
	};
	// In the first two rows the scoped weapon's scope is in use, but that weapon is not the
	// current one, so the player is not in scope mode. The third row has the right weapon with its
	// scope idle. Only the last row has both.
	const FCase Cases[] = {{nullptr, true, false}, {Plain, true, false}, {Scoped, false, false}, {Scoped, true, true}};
	for (const FCase& Case : Cases)
	{
		Backpack->CurrentWeapon = Case.Current;
		Scoped->Scope->bIsInScopeMode = Case.bScopeInUse;
		EXPECT_EQ(Player->IsInScopeMode(), Case.bExpected) << (Case.Current ? *Case.Current->GetName() : TEXT("no weapon")) << " scope in use " << Case.bScopeInUse;
	}
}

// The blueprint player crouches over its crouch curve and widens its view over its sprint curves.
TEST(PlayerCharacterStartingMap, BlueprintPlayerCrouchesAndWidensItsViewOnItsCurves)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/MAP_StartingMap");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AFPPCharacter* Player = Cast<AFPPCharacter>(World.GetPlayerController() ? World.GetPlayerController()->GetPawn() : nullptr);
	ASSERT_NE(Player, nullptr);
	UFPPMovementComponent* Movement = Player->GetFPPMovementComponent();
	ASSERT_NE(Movement, nullptr);
	ASSERT_NE(Movement->CrouchCurve, nullptr);
	ASSERT_NE(Movement->SprintBeginFovCurve, nullptr);
	ASSERT_NE(Movement->SprintEndFovCurve, nullptr);
	EXPECT_EQ(Movement->CrouchCurve->GetPathName(), TEXT("/Game/Characters/Player/C_PlayerCrouch.C_PlayerCrouch"));
	EXPECT_GT(Movement->CrouchTime, 0.0f);
	World.Step(30);
	// Fatal on purpose: crouching and sprinting are tested as ground movement, so nothing below
	// would mean much for a player still in the air.
	ASSERT_TRUE(Movement->IsMovingOnGround());

	// Halfway through the crouch the capsule is between its heights; after it, crouched.
	UCapsuleComponent* Capsule = Player->GetCapsuleComponent();
	const float Standing = Capsule->GetUnscaledCapsuleHalfHeight();
	// A capsule's half height cannot be smaller than its radius, so a crouched height set below
	// the radius ends at the radius. Taking the larger of the two gives the height that is really
	// reached.
	const float Crouched = FMath::Max(Movement->GetCrouchedHalfHeight(), Capsule->GetUnscaledCapsuleRadius());
	ASSERT_LT(Crouched, Standing);
	Player->Crouch();
	// Half of CrouchTime should leave the capsule on its way. The margin of 1 unit on both sides
	// rules out a crouch that jumps to the end at once as well as one that has not begun.
	World.AdvanceSeconds(Movement->CrouchTime * 0.5);
	EXPECT_LT(Capsule->GetUnscaledCapsuleHalfHeight(), Standing - 1.0f);
	EXPECT_GT(Capsule->GetUnscaledCapsuleHalfHeight(), Crouched + 1.0f);
	// Together with the half before it, this makes one and a half times CrouchTime, so the curve
	// has run out and the height must be exact. Standing up gets the same one and a half times.
	World.AdvanceSeconds(Movement->CrouchTime);
	EXPECT_NEAR(Capsule->GetUnscaledCapsuleHalfHeight(), Crouched, 0.01f);
	EXPECT_TRUE(Player->bIsCrouched);
	Player->UnCrouch();
	World.AdvanceSeconds(Movement->CrouchTime * 1.5);
	EXPECT_NEAR(Capsule->GetUnscaledCapsuleHalfHeight(), Standing, 0.01f);

	// A sprint held in place (no idle limit) widens the view to the full kick; it falls away after.
	const float Base = Player->Camera->BaseFov;
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, Base) << "no kick before sprinting";
	// The player sprints without moving, which would otherwise count as idling and could end the
	// sprint. A limit of 1000 seconds is far beyond the 1.1 seconds used here.
	Movement->SprintMaximumIdleTime = 1000.0f;
	Movement->StartSprint();
	World.AdvanceSeconds(0.1);
	// The kick is measured as the difference from the base view. After 0.1 seconds it must have
	// begun but not be complete, which shows that it follows a curve and is not switched on. After
	// 1.1 seconds in all it must equal FovSprintDiff.
	const float Early = Player->Camera->FieldOfView - Base;
	EXPECT_GT(Early, 0.0f);
	EXPECT_LT(Early, Movement->FovSprintDiff);
	World.AdvanceSeconds(1.0);
	EXPECT_NEAR(Player->Camera->FieldOfView, Base + Movement->FovSprintDiff, 0.01f);
	Movement->StopSprint();
	World.AdvanceSeconds(1.0);
	EXPECT_NEAR(Player->Camera->FieldOfView, Base, 0.01f);
}

// The camera overrides its translucency reflections with the user's choice, refreshed when that
// option changes and only then.
TEST_F(FPlayerCharacterTest, CameraTranslucencyReflectionsFollowTheUserSetting)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	// The settings object is shared and outlives this test's world, so the value found here is
	// written back at the end. The checks after the first change are non-fatal, so a failing row
	// still reaches that line.
	const bool bWas = Settings->GetHighQualityTranslucentReflections();
	// A reference to the camera's live settings, not a copy, so every later check reads the
	// current values.
	const FPostProcessSettings& Camera = Player->Camera->PostProcessSettings;
	EXPECT_EQ(bool(Camera.bOverride_HighQualityTranslucencyReflections), bWas) << "set at post-initialisation";

	struct FCase
	{
		bool bSetting;
		EGameOption Option;
		bool bExpected;
	};
	// The rows depend on each other. The first turns the override on. The second changes the
	// setting to false but announces another option, so the camera must keep true. The third has
	// the same setting with the right option, and only then does the camera follow.
	const FCase Cases[] = {
		{true, EGameOption::HighQualityTranslucentReflections, true},
		{false, EGameOption::None, true},
		{false, EGameOption::HighQualityTranslucentReflections, false},
	};
	for (const FCase& Case : Cases)
	{
		Settings->SetHighQualityTranslucentReflections(Case.bSetting);
		// The event is broadcast by hand after the setting has been stored. This order matters,
		// because the camera reads the setting when it hears of the change.
		Settings->GameOptionPostChanged.Broadcast(Case.Option);
		EXPECT_EQ(bool(Camera.bOverride_HighQualityTranslucencyReflections), Case.bExpected) << "setting " << Case.bSetting << " option " << static_cast<int32>(Case.Option);
		// Both the override flag and the value follow the setting. Switching the option off
		// therefore removes the override altogether instead of forcing the reflections to off.
		EXPECT_EQ(bool(Camera.bHighQualityTranslucencyReflections), Case.bExpected);
	}
	Settings->SetHighQualityTranslucentReflections(bWas);
}
