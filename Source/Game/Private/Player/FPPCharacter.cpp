/*
 * Runs the first-person player pawn and ties its components together. The constructor builds the
 * components, PostInitializeComponents binds their events and caches the backpack, and PossessedBy
 * and UnPossessed bring the pawn into play and out of it. Tick normally sends the control pitch to
 * the rotating pivot, which carries the mesh and the camera, before the aim, damage and grabbing
 * updates run. Weapon changes go through the backpack, whose delegate makes the weapon component
 * follow. Other methods answer the AI's crowd and sight queries. Many components are optional, so
 * their pointers are tested before use.
 */
#include "Player/FPPCharacter.h"

#include "AI/Perception/MyPawnNoiseEmitterComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/Health/FallingDamageComponent.h"
#include "Components/AudioComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SpotLightComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "HUD/HitEffectWidget.h"
#include "HUD/HUDWidget.h"
#include "HUD/Markers/MinimapVolume.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/MyPhysicsHandleComponent.h"
#include "Interaction/PivotComponent.h"
#include "Interaction/VentNotificationInterface.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/InvestigationPointOverlapClient.h"
#include "Navigation/CrowdManager.h"
#include "Particles/ParticleSystemComponent.h"
#include "Player/MyCameraComponent.h"
#include "Player/Vision/PlayerHighlightObjectComponent.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "Player/PlayerSkinComponent.h"
#include "Player/VR/VRHandsManagerComponent.h"
#include "TimerManager.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Weapon.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Throwing/FPPThrowingMechanicReceiverComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Player/FPPLookAtComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "Player/Abilities/SlomoModeComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/ScopeComponent.h"

DEFINE_LOG_CATEGORY_STATIC(LogFPPCharacter, Log, All);

// The attachment chain is capsule, RotatingComponent, mesh, camera. Pitch put on the pivot
// therefore tilts the body and the view together while the capsule stays upright. Blueprints refer
// to the subobjects by the names given here, so renaming one loses the settings stored for it.
AFPPCharacter::AFPPCharacter(const FObjectInitializer& ObjectInitializer)
	// The player is never switched off by distance, so it has no activation component.
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UFPPMovementComponent>(ACharacter::CharacterMovementComponentName)
				.DoNotCreateDefaultSubobject(TEXT("GameplayActivationComponent")))
{
	// The player controller possesses the player; no AI controller is made for it.
	AutoPossessAI = EAutoPossessAI::Disabled;
	// The movement component already exists here, made by the ACharacter constructor with the
	// class chosen above. The cast gives null if a subclass picks an unrelated movement class.
	FPPMovement = Cast<UFPPMovementComponent>(GetCharacterMovement());

	// Optional components may be suppressed by a subclass (the heavy robot); every use tests them.
	RotatingComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RotatingObject"));
	RotatingComponent->SetupAttachment(GetCapsuleComponent());
	USkeletalMeshComponent* CharacterMesh = GetMesh();
	if (CharacterMesh)
	{
		CharacterMesh->SetupAttachment(RotatingComponent);
	}
	// The mesh may be suppressed by a subclass as well; the camera and the flashlight arm then
	// hang from the pivot directly.
	USceneComponent* MeshOrPivot = CharacterMesh ? static_cast<USceneComponent*>(CharacterMesh) : RotatingComponent.Get();
	Camera = CreateDefaultSubobject<UMyCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(MeshOrPivot);
	Camera->bConstrainAspectRatio = true;
	TrajectoryParticleSystem = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("TrajectoryParticleSystem"));
	LookAt = CreateDefaultSubobject<UFPPLookAtComponent>(TEXT("FPPLookAtComponent"));
	AimingComponent = CreateDefaultSubobject<UAimingComponent>(TEXT("AimingComponent"));
	WeaponComponent = CreateDefaultSubobject<UFPPWeaponComponent>(TEXT("WeaponComponent"));
	AudioComponentHeartBeats = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioComponentHeartBeats"));
	FallingDamageComponent = CreateOptionalDefaultSubobject<UFallingDamageComponent>(TEXT("FallingDamageComponent"));
	ThrowMechanicReceiverComponent = CreateOptionalDefaultSubobject<UFPPThrowingMechanicReceiverComponent>(TEXT("ThrowMechanicReceiverComponent"));
	InvestigationPointOverlapClient = CreateOptionalDefaultSubobject<UInvestigationPointOverlapClient>(TEXT("InvestigationPointOverlapClient"));
	FlashlightSpringArmComponent = CreateOptionalDefaultSubobject<USpringArmComponent>(TEXT("FlashlightSpringArmComponent"));
	// Both lights below hang from this arm and so share its rotation lag. Without the arm neither
	// of them is attached here.
	if (FlashlightSpringArmComponent)
	{
		FlashlightSpringArmComponent->SetupAttachment(MeshOrPivot, FlashlightSpringArmSocketName);
	}
	FlashlightComponent = CreateOptionalDefaultSubobject<UFlashlightComponent>(TEXT("FlashlightComponent"));
	if (FlashlightComponent && FlashlightSpringArmComponent)
	{
		FlashlightComponent->SetupAttachment(FlashlightSpringArmComponent);
	}
	NightVisionSpotLightComponent = CreateOptionalDefaultSubobject<USpotLightComponent>(TEXT("NightVisionSpotLightComponent"));
	if (NightVisionSpotLightComponent && FlashlightSpringArmComponent)
	{
		NightVisionSpotLightComponent->SetupAttachment(FlashlightSpringArmComponent);
	}
	VROriginComponent = CreateOptionalDefaultSubobject<USceneComponent>(TEXT("VROriginComponent"));
	if (VROriginComponent)
	{
		VROriginComponent->SetupAttachment(GetCapsuleComponent());
	}
	VRHandsManagerComponent = CreateOptionalDefaultSubobject<UVRHandsManagerComponent>(TEXT("VRHandsManagerComponent"));
	PawnInteractionComponent = CreateOptionalDefaultSubobject<UFPPPawnInteractionComponent>(TEXT("PawnInteractionComponent"));
	InteractionShapeSmaller = CreateOptionalDefaultSubobject<UCapsuleComponent>(TEXT("InteractionShapeSmaller"));
	if (InteractionShapeSmaller)
	{
		InteractionShapeSmaller->SetupAttachment(RotatingComponent);
	}
	ObjectHighlightShape = CreateOptionalDefaultSubobject<UPlayerHighlightObjectComponent>(TEXT("ObjectHighlightShape"));
	// Created as a required subobject, so the next line uses it without a test. The same holds for
	// the camera that GrabLocation is attached to.
	DetectiveModeComponent = CreateDefaultSubobject<UDetectiveModeComponent>(TEXT("DetectiveModeComponent"));
	DetectiveModeComponent->ComponentTags.Add(TEXT("IgnoreOverlapOnClose"));
	DialogueInteractiveComponent = CreateOptionalDefaultSubobject<UDialogueInteractiveComponent>(TEXT("DialogueInteractiveComponent"));
	AbilitySystemComponent = CreateOptionalDefaultSubobject<UMyAbilitySystemComponent>(TEXT("AbilitySystemComponent"));
	PlayerTargetingModeComponent = CreateOptionalDefaultSubobject<UPlayerTargetingModeComponent>(TEXT("PlayerTargetingModeComponent"));
	PlayerNightVisionMode = CreateOptionalDefaultSubobject<UPlayerNightVisionModeComponent>(TEXT("PlayerNightVisionModeComponent"));
	ItemDropLocation = CreateOptionalDefaultSubobject<UPivotComponent>(TEXT("ItemDropLocation"));
	if (ItemDropLocation)
	{
		ItemDropLocation->SetupAttachment(GetRootComponent());
	}
	CoverComponent = CreateOptionalDefaultSubobject<UFPPCoverComponent>(TEXT("CoverComponent"));
	HealthComponent = CreateDefaultSubobject<UFPPHealthComponent>(TEXT("HealthComponent"));
	// What the AI's pawn sensing hears of the player (found by the pawn's noise-emitter lookup).
	CreateDefaultSubobject<UMyPawnNoiseEmitterComponent>(TEXT("NoiseEmitterComponent"));
	PhysicsHandle = CreateOptionalDefaultSubobject<UMyPhysicsHandleComponent>(TEXT("PhysicsHandle"));
	GrabLocation = CreateOptionalDefaultSubobject<USceneComponent>(TEXT("GrabLocation"));
	if (GrabLocation)
	{
		GrabLocation->SetupAttachment(Camera);
	}
	PlayerSkinComponent = CreateOptionalDefaultSubobject<UPlayerSkinComponent>(TEXT("PlayerSkinComponent"));

	// The body is the player's own view model: no shadow, seen only by the owner.
	if (CharacterMesh)
	{
		CharacterMesh->SetCastShadow(false);
		CharacterMesh->bCastDynamicShadow = false;
		CharacterMesh->SetOnlyOwnerSee(true);
	}

	GamepadAxisSettings.PadCursorMul = 0.45f;
	GamepadAxisSettings.SpeedUpTurningOnPadInputTreshold = 0.9f;
	GamepadAxisSettings.UpperBoundIfLowerThanTresholdX = 0.0f;
	GamepadAxisSettings.UpperBoundIfLowerThanTresholdY = 0.0f;
	GamepadAxisSettings.GamepadInputPitchScale = -2.0f;
	GamepadAxisSettings.GamepadInputYawScale = 1.0f;
	GamepadAxisSettings.InternalGamepadInputYawScale = 1.0f;
	GamepadAxisSettings.InternalGamepadInputPitchScale = 1.0f;
	GamepadAxisSettings.AimingPadRotationMultiplier = 0.8f;
	GamepadAxisSettings.AimingSprintMultiplier = 0.6f;

	IdleIgnoredKeys = {EKeys::Gamepad_LeftTriggerAxis, EKeys::Gamepad_RightTriggerAxis, EKeys::Gamepad_RightX, EKeys::Gamepad_LeftX,
		EKeys::Gamepad_RightY, EKeys::Gamepad_LeftY, EKeys::Gamepad_Left2D, EKeys::Gamepad_Right2D, EKeys::MouseX, EKeys::MouseY,
		EKeys::MouseWheelAxis, EKeys::Mouse2D};
}

// Brings the pawn into play: HUD, team, visibility, collision, AI senses, interaction, abilities
// and field of view. For a controller that is not an AMyPlayerController both controller pointers
// become null and the HUD part is skipped, but the rest still runs.
void AFPPCharacter::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	MyPlayerController = Cast<AMyPlayerController>(NewController);
	OwningPlayerController = MyPlayerController.Get();
	if (AMyPlayerController* PlayerController = MyPlayerController.Get())
	{
		const UWorld* World = GetWorld();
		// GetAuthGameMode returns null on a network client, so the HUD widget is created only
		// where the game mode exists and names a class.
		const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
		if (GameMode && GameMode->FPPHUDClass)
		{
			FPPHUDWidget = CreateWidget<UFPPHudWidget>(PlayerController, GameMode->FPPHUDClass.Get());
			if (FPPHUDWidget)
			{
				FPPHUDWidget->AddToViewport(0);
			}
		}
		PlayerController->SetGenericTeamId(FGenericTeamId(0));
		// Added at every possession, without looking for an earlier binding.
		PlayerController->OnPauseChanged().AddUObject(this, &AFPPCharacter::OnControllerPauseChanged);
	}

	// Whatever hid the body before (a cutscene, a swap of pawns), the possessed player is back.
	UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(this, false, false);
	SetActorEnableCollision(true);
	// UnPossessed sets both AI flags to false. They are restored from the class defaults and not
	// simply set to true, so a pawn class that keeps bVisibleForAI off by default stays that way
	// after possession.
	const AFPPCharacter* Defaults = GetClass()->GetDefaultObject<AFPPCharacter>();
	const UGameplayComponent* DefaultGameplay = Defaults ? Defaults->GameplayComponent.Get() : nullptr;
	if (GameplayComponent && DefaultGameplay)
	{
		GameplayComponent->bVisibleForAI = DefaultGameplay->bVisibleForAI;
		GameplayComponent->bCanBeTargetForEnemy = DefaultGameplay->bCanBeTargetForEnemy;
	}
	UPawnFunctionLibrary::SetSightStimulusSource(*this, true);
	if (PawnInteractionComponent)
	{
		PawnInteractionComponent->OnNewCharacterPossessed();
	}
	if (AbilitySystemComponent)
	{
		// Owner and avatar are both this pawn, because the ability system component sits on the
		// pawn itself.
		AbilitySystemComponent->InitAbilityActorInfo(this, this);
	}
	ApplyFieldOfViewSetting();
	UE_LOG(LogFPPCharacter, Display, TEXT("Player character %s possessed by %s (HUD widget %s)"), *GetName(), NewController ? *NewController->GetName() : TEXT("nobody"),
		FPPHUDWidget ? TEXT("created") : TEXT("none"));
}

// Acts only when a pause ends. The aim is let go as well, because a button released during the
// pause would otherwise leave bAimInputHeld set. A button still held down at that moment counts as
// released too.
void AFPPCharacter::OnControllerPauseChanged(bool bPause)
{
	if (bPause)
	{
		return;
	}
	// Keys let go of during the pause never sent their release here.
	HeldKeys.Reset();
	ResetIdleTimer();
	if (bAimInputHeld)
	{
		ReleaseAimingDetectiveAndTargeting();
	}
}

// SetTimer on the same handle replaces the running countdown, so repeated calls keep pushing
// OnIdleTimer back, and it fires once after TimeBeforeIdle without a reset. A TimeBeforeIdle of
// zero or less clears the timer, and the idle call does not come.
void AFPPCharacter::ResetIdleTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(IdleTimerHandle, this, &AFPPCharacter::OnIdleTimer, TimeBeforeIdle, false);
	}
}

bool AFPPCharacter::IsIdleTimerActive() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(IdleTimerHandle);
}

// When following ends, the controller takes over the rotation the pawn has reached; its old
// control rotation would otherwise turn the pawn back. This happens on a call with false even if
// no following was under way.
void AFPPCharacter::SetFollowingWaypoints(bool bFollowing)
{
	bFollowingWaypoints = bFollowing;
	if (bFollowing)
	{
		return;
	}
	if (AController* OwnController = GetController())
	{
		const USceneComponent* Root = GetRootComponent();
		OwnController->SetControlRotation(Root ? Root->GetComponentRotation() : FRotator::ZeroRotator);
	}
}

UFPPMovementComponent* AFPPCharacter::GetFPPMovementComponent() const
{
	return Cast<UFPPMovementComponent>(GetCharacterMovement());
}

void AFPPCharacter::BeginPlay()
{
	Super::BeginPlay();
	BeginPlayScreenEffects();
	// The AI's crowd steers around the player too.
	if (UCrowdManager* Crowd = UCrowdManager::GetCurrent(this))
	{
		Crowd->RegisterAgent(this);
	}
	// The overlaps of the spawn point are known only after the first tick.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &AFPPCharacter::UpdateMinimap);
	}
	SetActorTickEnabled(true);
}

void AFPPCharacter::SetToggleOptions(bool bInAimToggle, bool bInCrouchToggle, bool bInSprintToggle)
{
	bAimToggle = bInAimToggle;
	bCrouchToggle = bInCrouchToggle;
	bSprintToggle = bInSprintToggle;
}

// The aiming component holds its own copies of the angle, so they are written together with the
// camera's and cannot differ from it afterwards. Without a settings object nothing changes.
void AFPPCharacter::ApplyFieldOfViewSetting()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (!Settings)
	{
		return;
	}
	if (Camera)
	{
		Camera->SetFieldOfView(Settings->FieldOfView);
	}
	if (AimingComponent)
	{
		AimingComponent->OldFovValue = Settings->FieldOfView;
		AimingComponent->SetDefaultFieldOfView(Settings->FieldOfView);
	}
}

// Runs before BeginPlay and after the components exist, including those added by a blueprint. That
// is why the thrower and slomo components are looked up here and not in the constructor.
// AddUniqueDynamic keeps a handler from being bound twice to the same event.
void AFPPCharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	USkeletalMeshComponent* CharacterMesh = GetMesh();
	if (Camera && CharacterMesh)
	{
		// The constructor parents the camera to the mesh without a socket. Here it moves to
		// CameraAttachPoint and keeps its relative offset, so it follows that point through
		// animations.
		Camera->AttachToComponent(CharacterMesh, FAttachmentTransformRules::KeepRelativeTransform, CameraAttachPoint);
	}
	UWorld* World = GetWorld();
	AMyGameState* GameState = World ? World->GetGameState<AMyGameState>() : nullptr;
	// Pawns in editor previews do not listen to the backpack. If there is no game state at this
	// point, CachedBackpack is not filled in below, and weapon cycling and the equipment slots do
	// nothing while it is null.
	if (World && World->IsGameWorld() && GameState && GameState->Backpack)
	{
		GameState->Backpack->WeaponChangedDelegate.AddUniqueDynamic(this, &AFPPCharacter::OnWeaponChanged);
	}
	if (WeaponComponent)
	{
		WeaponComponent->SetTrajectoryParticleComponent(TrajectoryParticleSystem);
	}
	if (FlashlightSpringArmComponent)
	{
		// Without the collision test, nearby walls do not shorten the arm and pull the lights in.
		// The rotation lag lets the beams trail behind quick turns; a higher lag speed follows the
		// view more tightly.
		FlashlightSpringArmComponent->bDoCollisionTest = false;
		FlashlightSpringArmComponent->bEnableCameraRotationLag = true;
		FlashlightSpringArmComponent->CameraRotationLagSpeed = 10.0f;
	}
	if (HealthComponent)
	{
		HealthComponent->OnDeath.AddUniqueDynamic(this, &AFPPCharacter::OnFPPDeath);
		HealthComponent->OnDamageReceived.AddUniqueDynamic(this, &AFPPCharacter::OnDamageReceived);
	}
	if (DetectiveModeComponent)
	{
		DetectiveModeComponent->OnDetectiveModeEvent.AddUniqueDynamic(this, &AFPPCharacter::OnDetectiveMode);
	}
	// The flag is read here for the binding and again in Tick for the update, so it has to be set
	// before this point for both to take part.
	if (bEnablePlayerDetectionLogic && GameplayComponent)
	{
		GameplayComponent->OnDetected.AddUniqueDynamic(this, &AFPPCharacter::OnPlayerDetected);
	}
	if (GameState)
	{
		CachedBackpack = GameState->Backpack;
	}
	FPPThrowerComponent = FindComponentByClass<UFPPThrowerComponent>();
	SlomoModeComponent = FindComponentByClass<USlomoModeComponent>();
	if (ThrowMechanicReceiverComponent)
	{
		ThrowMechanicReceiverComponent->OnBeginSequence.AddUniqueDynamic(this, &AFPPCharacter::OnGrabbed);
	}
	if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
	{
		// The handler ignores other options, so the direct call names the one it looks for and
		// thereby applies the stored setting at the start.
		Settings->GameOptionPostChanged.AddUniqueDynamic(this, &AFPPCharacter::RefreshHighQualityTranslucentReflections);
		RefreshHighQualityTranslucentReflections(EGameOption::HighQualityTranslucentReflections);
	}
}

// Timers are cleared first, so that neither the idle timer nor a pending minimap update fires on a
// pawn that has left play. The crowd then drops the agent that BeginPlay registered.
void AFPPCharacter::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	if (UCrowdManager* Crowd = UCrowdManager::GetCurrent(this))
	{
		Crowd->UnregisterAgent(this);
	}
	Super::EndPlay(EndPlayReason);
	EndPlayScreenEffects();
}

void AFPPCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// While the controller's following holds the pivot in world space it turns the view itself, and
	// the frame it lets go the pivot keeps the rotation the following reached.
	const bool bPivotHeld = RotatingComponent && RotatingComponent->IsUsingAbsoluteRotation();
	// Compares with the previous frame, so it must come before the stored flag is updated. With
	// the pivot held on frames 1 and 2 and let go on frame 3, the flag is still true on frame 3,
	// and the pitch is written again from frame 4 on.
	const bool bPivotJustReleased = bPivotHeldByController && !bPivotHeld;
	bPivotHeldByController = bPivotHeld;
	if (OwningPlayerController && !bViewRotationLocked && RotatingComponent && !bPivotHeld && !bPivotJustReleased)
	{
		// Only pitch belongs on the pivot. Yaw reaches the actor through FaceRotation, and adding
		// it here would turn the view twice.
		RotatingComponent->SetRelativeRotation(FRotator(OwningPlayerController->GetControlRotation().Pitch, 0.0, 0.0));
	}
	// Tick does not clear this flag or the jump flag below itself, so the press is repeated on
	// each tick for as long as the flag stays set.
	if (bCrouchPending)
	{
		OnCrouchPressed();
	}
	if (bJumpPending)
	{
		JumpPressed();
	}
	UpdateFriendlyUnderCrosshair();
	UpdateWeaponObstructionAndNames(DeltaSeconds);
	UpdateAimedEnemy(DeltaSeconds);
	if (AimingComponent)
	{
		// The weight jumps between two values with bAimActive and does not fade. It is rewritten
		// on each tick, so a weight set elsewhere does not last.
		AimingComponent->PostProcessWeight = AimingComponent->bAimActive ? 100.0f : 0.0f;
	}
	UpdateNearDeathEffect(DeltaSeconds);
	HandleDamageEffects(DeltaSeconds);
	if (bEnablePlayerDetectionLogic)
	{
		UpdatePlayerDetection(DeltaSeconds);
	}
	if (PhysicsHandle && GrabLocation)
	{
		if (UPrimitiveComponent* Held = PhysicsHandle->GetGrabbedComponent())
		{
			// The handle's target has to be renewed on each tick, or the held object would stay
			// behind while the player walks on. Without enhanced grabbing its bodies are also kept
			// awake, since a body at rest may fall asleep in the hands.
			PhysicsHandle->SetTargetLocationAndRotation(GrabLocation->GetComponentLocation(), GrabLocation->GetComponentRotation());
			if (FPPThrowerComponent && !FPPThrowerComponent->bUseEnhancedGrabbing)
			{
				Held->WakeAllRigidBodies();
			}
		}
	}
}

// Takes the pawn out of play but leaves it in the world: hidden, without collision, not ticking
// and with its AI flags off. OwningPlayerController is cleared last, so that
// OnUnPossessedScreenEffects can still reach the controller through it.
void AFPPCharacter::UnPossessed()
{
	Super::UnPossessed();
	SetActorTickEnabled(false);
	UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(this, true, false);
	SetActorEnableCollision(false);
	if (GameplayComponent)
	{
		GameplayComponent->bVisibleForAI = false;
		GameplayComponent->bCanBeTargetForEnemy = false;
	}
	// The player can no longer release the trigger on this pawn, so running fire has to be ended
	// here.
	if (WeaponComponent && WeaponComponent->IsShooting())
	{
		WeaponComponent->StopShooting(false);
	}
	UPawnFunctionLibrary::SetSightStimulusSource(*this, false);
	if (FPPHUDWidget)
	{
		FPPHUDWidget->RemoveFromParent();
		// The pointer is dropped too, because PossessedBy creates a fresh widget and does not
		// reuse this one.
		FPPHUDWidget = nullptr;
	}
	if (PawnInteractionComponent)
	{
		PawnInteractionComponent->ForgetInteraction();
	}
	if (AimingComponent)
	{
		// Ends the aim at once: the blend is marked as finished and not played out.
		AimingComponent->bAimActive = false;
		AimingComponent->bAimBlendFinished = true;
	}
	OnUnPossessedScreenEffects();
	OwningPlayerController = nullptr;
}

// Called through the health component's OnDeath. The HUD widget only loses its combat display
// here; taking it off the viewport is left to UnPossessed.
void AFPPCharacter::OnFPPDeath(APawn* /*Pawn*/)
{
	if (FPPHUDWidget)
	{
		FPPHUDWidget->ShowCombatHUD(false);
	}
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->ShowHUD(false, false, false);
	}
	if (FlashlightComponent)
	{
		FlashlightComponent->SetFlashlightState(false);
	}
	OnDeathScreenEffects();
}

// Called when the throwing receiver begins a sequence, so that detective mode does not go on while
// the player is being thrown.
void AFPPCharacter::OnGrabbed(AActor* /*InInstigator*/)
{
	if (DetectiveModeComponent && DetectiveModeComponent->IsDetectiveModeActive())
	{
		DetectiveModeComponent->DeactivateMode(true, false);
	}
}

// Without a receiver there is nothing to refuse the grab, so the answer is yes. With one, the
// state must be idle or cooldown and throw protection must be off; a cooldown alone does not
// refuse a grab.
bool AFPPCharacter::CanBeGrabbed() const
{
	if (!ThrowMechanicReceiverComponent)
	{
		return true;
	}
	const EThrowingState State = ThrowMechanicReceiverComponent->GetThrowingState();
	return (State == EThrowingState::COOLDOWN || State == EThrowingState::IDLE) && !ThrowMechanicReceiverComponent->IsThrowProtected();
}

// The backpack decides which weapon is current and the weapon component follows. NextWeapon and
// PreviousWeapon therefore ask the backpack for a switch and leave the weapon component alone.
void AFPPCharacter::OnWeaponChanged()
{
	if (WeaponComponent && CachedBackpack)
	{
		WeaponComponent->SwitchWeaponTo(CachedBackpack->GetCurrentWeapon());
	}
}

// Detective mode blocks cycling outright, even when its component allows weapon use in that mode.
// A missing weapon component blocks it as well, unlike in CanInteract. The equipment slot buttons
// do not pass through this test.
bool AFPPCharacter::CanCycleWeapons() const
{
	if (!bInputEnabled || (PawnInteractionComponent && PawnInteractionComponent->bIsInteracting))
	{
		return false;
	}
	if (!WeaponComponent || WeaponComponent->WeaponEquipState == EWeaponEquipState::Action)
	{
		return false;
	}
	if (DetectiveModeComponent && DetectiveModeComponent->IsDetectiveModeActive())
	{
		return false;
	}
	return WeaponComponent->bCanChangeWeapon && !WeaponComponent->bWeaponChanging;
}

// A result other than INDEX_NONE proves that CachedBackpack is set, so callers then use it without
// a test. Each slot is checked by item and by class before the next one, and the first match wins:
// a class match in slot 1 beats the very item in slot 3.
int32 AFPPCharacter::FindCurrentWeaponAliasSlot() const
{
	const AWeapon* Current = CachedBackpack ? CachedBackpack->GetCurrentWeapon() : nullptr;
	if (!Current)
	{
		return INDEX_NONE;
	}
	const TArray<FBackpackSlot>& Aliases = CachedBackpack->SlotAliases;
	for (int32 Index = 0; Index < Aliases.Num(); ++Index)
	{
		if (Aliases[Index].Item.Get() == Current)
		{
			return Index;
		}
		// Bombs and accessories stand in their slot as a class; their weapon is spawned apart.
		const UClass* ItemClass = Aliases[Index].ItemClass.Get();
		// The class default object gives the weapon class without spawning an item. IsA also
		// accepts a weapon of a derived class.
		const ABackpackItem* Defaults = ItemClass ? Cast<ABackpackItem>(ItemClass->GetDefaultObject()) : nullptr;
		if (Defaults && Defaults->AssociatedWeaponClass && Current->IsA(Defaults->AssociatedWeaponClass))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void AFPPCharacter::NextWeapon()
{
	if (!CanCycleWeapons())
	{
		return;
	}
	const int32 Slot = FindCurrentWeaponAliasSlot();
	if (Slot != INDEX_NONE)
	{
		// The neighbouring index is passed on without wrapping: from the last of four slots this
		// asks for 4, and PreviousWeapon asks for -1 from slot 0. Handling the ends is left to
		// SwitchWeapon.
		CachedBackpack->SwitchWeapon(Slot + 1, true);
	}
}

void AFPPCharacter::PreviousWeapon()
{
	if (!CanCycleWeapons())
	{
		return;
	}
	// The same match as NextWeapon, so class-held weapons cycle backwards too.
	const int32 Slot = FindCurrentWeaponAliasSlot();
	if (Slot != INDEX_NONE)
	{
		CachedBackpack->SwitchWeapon(Slot - 1, false);
	}
}

// Index counts from zero, so the handler for slot 1 passes 0. The backpack is asked first whether
// the alias can be chosen, and a refusal leaves the current weapon as it is.
void AFPPCharacter::ChooseEquipmentSlot(int32 Index)
{
	if (CachedBackpack && CachedBackpack->CanChooseItemFromAlias(Index))
	{
		CachedBackpack->ChooseItemFromAlias(Index);
	}
}

void AFPPCharacter::OnEquipmentSlot1()
{
	ChooseEquipmentSlot(0);
}

void AFPPCharacter::OnEquipmentSlot2()
{
	ChooseEquipmentSlot(1);
}

void AFPPCharacter::OnEquipmentSlot3()
{
	ChooseEquipmentSlot(2);
}

void AFPPCharacter::OnEquipmentSlot4()
{
	ChooseEquipmentSlot(3);
}

// An absent component does not block: a pawn without a weapon component can interact while input
// is enabled and no interaction is running. Detective mode is not tested here.
bool AFPPCharacter::CanInteract() const
{
	return bInputEnabled && !(PawnInteractionComponent && PawnInteractionComponent->bIsInteracting)
		&& !(WeaponComponent && WeaponComponent->WeaponEquipState == EWeaponEquipState::Action);
}

// Takes the weapon from the backpack, not from the weapon component. No weapon, or a weapon
// without a scope component, gives false.
bool AFPPCharacter::IsInScopeMode() const
{
	const AWeapon* Weapon = CachedBackpack ? CachedBackpack->GetCurrentWeapon() : nullptr;
	const UScopeComponent* Scope = Weapon ? Weapon->FindComponentByClass<UScopeComponent>() : nullptr;
	return Scope && Scope->bIsInScopeMode;
}

// A weapon can widen the distance but not narrow it. With display distances of 1500 and 1000, a
// weapon range of 3000 gives 3000, while a range of 800 leaves 1500.
float AFPPCharacter::GetInfoDisplayDistance() const
{
	float Range = FMath::Max(DisplayFriendlyNameDistance, DisplayEnemyHealthMinDistance);
	if (WeaponComponent)
	{
		// The overridden weapon counts only while there is no current one.
		const AWeapon* Weapon = WeaponComponent->CurrentWeapon ? WeaponComponent->CurrentWeapon.Get() : WeaponComponent->OverriddenWeapon.Get();
		if (Weapon)
		{
			Range = FMath::Max(Range, Weapon->GetWeaponRange());
		}
	}
	return Range;
}

// Gives the vent to a single receiver, the one nearest to Location. Live receivers are collected
// first, then the nearest is found, and only then is anyone notified, so a receiver's reaction
// cannot change the choice. The two arrays share their indices and must be filled together.
void AFPPCharacter::OnVentCoverOverlap(const FVector& Location, const FVector& Direction, float VentWaitTime)
{
	AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController());
	if (!PlayerController)
	{
		return;
	}
	TArray<IVentNotificationInterface*> Receivers;
	TArray<FVector> Locations;
	// The list holds weak pointers; a destroyed object yields null, fails the cast and is skipped.
	for (const TWeakObjectPtr<UObject>& Weak : PlayerController->GetVentNotificationReceivers())
	{
		UObject* Object = Weak.Get();
		IVentNotificationInterface* Receiver = Cast<IVentNotificationInterface>(Object);
		if (!Receiver)
		{
			continue;
		}
		// A receiver that is a component is placed at its owner. An object with no actor behind it
		// is measured from the world origin.
		const AActor* Actor = Cast<AActor>(Object);
		if (!Actor)
		{
			const UActorComponent* Component = Cast<UActorComponent>(Object);
			Actor = Component ? Component->GetOwner() : nullptr;
		}
		Receivers.Add(Receiver);
		Locations.Add(Actor ? Actor->GetActorLocation() : FVector::ZeroVector);
	}
	int32 Chosen = INDEX_NONE;
	double Nearest = 0.0;
	for (int32 Index = 0; Index < Receivers.Num(); ++Index)
	{
		// Squared distances sort like real ones and spare the square root. With 400, 100 and 100
		// the second receiver is chosen, and the first and third are turned down.
		const double Distance = FVector::DistSquared(Locations[Index], Location);
		// Strictly nearer only: on a tie the earlier receiver keeps the vent.
		if (Chosen == INDEX_NONE || Distance < Nearest)
		{
			Chosen = Index;
			Nearest = Distance;
		}
	}
	// The others are turned down before the chosen one is notified, so it starts when they have
	// already had their answer.
	for (int32 Index = 0; Index < Receivers.Num(); ++Index)
	{
		if (Index != Chosen)
		{
			Receivers[Index]->OnVentNotChosen();
		}
	}
	if (Chosen != INDEX_NONE)
	{
		Receivers[Chosen]->OnVentNotification(Location, Direction, VentWaitTime);
	}
}

// Where several volumes overlap the player, each is applied in turn, in the order the overlap
// query returns them.
void AFPPCharacter::UpdateMinimap()
{
	TArray<AActor*> Volumes;
	GetOverlappingActors(Volumes, AMinimapVolume::StaticClass());
	for (AActor* Actor : Volumes)
	{
		if (AMinimapVolume* Volume = Cast<AMinimapVolume>(Actor))
		{
			Volume->ApplyToPlayer(this);
		}
	}
}

void AFPPCharacter::RefreshHighQualityTranslucentReflections(EGameOption GameOptionChanged)
{
	if (GameOptionChanged != EGameOption::HighQualityTranslucentReflections || !Camera)
	{
		return;
	}
	// The camera overrides the quality only while the user asks for the high one.
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const bool bHighQuality = Settings && Settings->GetHighQualityTranslucentReflections();
	// Flag and value switch together. With the option off the camera gives up its override, and
	// the setting of the scene's own post processing applies again.
	Camera->PostProcessSettings.bOverride_HighQualityTranslucencyReflections = bHighQuality;
	Camera->PostProcessSettings.bHighQualityTranslucencyReflections = bHighQuality;
}

UAbilitySystemComponent* AFPPCharacter::GetAbilitySystemComponent() const
{
	return AbilitySystemComponent;
}

FVector AFPPCharacter::GetCrowdAgentLocation() const
{
	const USceneComponent* Root = GetRootComponent();
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

FVector AFPPCharacter::GetCrowdAgentVelocity() const
{
	return GetVelocity();
}

// Only the radius is padded, which makes agents keep a wider berth without making the player
// taller: a capsule radius of 34 with 20 added is reported as 54. Without a capsule the padding
// alone remains.
void AFPPCharacter::GetCrowdAgentCollisions(float& CylinderRadius, float& CylinderHalfHeight) const
{
	const UCapsuleComponent* Capsule = GetCapsuleComponent();
	CylinderRadius = (Capsule ? Capsule->GetScaledCapsuleRadius() : 0.0f) + AdditionalCapsuleRadius;
	CylinderHalfHeight = Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.0f;
}

float AFPPCharacter::GetCrowdAgentMaxSpeed() const
{
	return FPPMovement ? FPPMovement->GetMaxSpeed() : 0.0f;
}

// This mask and the two below are bit patterns. The cast keeps the bits, so a set top bit shows up
// as a negative number and is still a valid mask.
int32 AFPPCharacter::GetCrowdAgentAvoidanceGroup() const
{
	return static_cast<int32>(PlayerAvoidanceGroup.GetFlagsAsInt());
}

int32 AFPPCharacter::GetCrowdAgentGroupsToAvoid() const
{
	return static_cast<int32>(GroupsToAvoid.GetFlagsAsInt());
}

int32 AFPPCharacter::GetCrowdAgentGroupsToIgnore() const
{
	return static_cast<int32>(GroupsToIgnore.GetFlagsAsInt());
}

// The gameplay component does the sight test; the previous visibility and the user data play no
// part. Without that component the player counts as unseen with strength 0, and the seen location
// and the check count are left as the caller passed them.
bool AFPPCharacter::CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
	const AActor* IgnoreActor, const bool* /*bWasVisible*/, int32* /*UserData*/) const
{
	if (!GameplayComponent)
	{
		OutSightStrength = 0.0f;
		return false;
	}
	return GameplayComponent->CanBeSeenFrom(ObserverLocation, OutSeenLocation, NumberOfLoSChecksPerformed, OutSightStrength, IgnoreActor);
}

// The listener's location is not used: this only tells whether the player can be noticed by the AI
// at all, so any distance limit has to come from the caller.
bool AFPPCharacter::CanBeSensedAsClose(const FVector& /*ListenerLocation*/) const
{
	return GameplayComponent && GameplayComponent->ComputeVisibleForAI();
}

// While locked, Tick leaves the pivot's pitch alone and FaceRotation ignores the controller, yet
// the control rotation itself can go on changing.
void AFPPCharacter::SetViewRotationLocked(bool bLocked)
{
	bViewRotationLocked = bLocked;
	if (!bLocked)
	{
		if (AController* OwnController = GetController())
		{
			// Drops whatever turning was gathered during the lock. If the actor faces yaw 90 and
			// the control rotation has drifted to 150, the view resumes at 90 and does not jump. A
			// call with false resets the control rotation even when no lock was set.
			OwnController->SetControlRotation(GetActorRotation());
		}
	}
}

// Dropping the rotation here holds the actor's yaw still during a lock; Tick does the same for the
// pitch.
void AFPPCharacter::FaceRotation(FRotator NewControlRotation, float DeltaTime)
{
	if (bViewRotationLocked)
	{
		return;
	}
	Super::FaceRotation(NewControlRotation, DeltaTime);
}

void AFPPCharacter::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	Super::AddMovementInput(WorldDirection, ScaleValue, bForce);
}

// Returns 0 when nothing was played, so callers can tell a refusal from a running montage. The
// skeletons must be the very same object; a merely compatible one is refused as well.
float AFPPCharacter::PlayAnimMontage(UAnimMontage* AnimMontage, float InPlayRate, FName StartSectionName)
{
	USkeletalMeshComponent* CharacterMesh = GetMesh();
	UAnimInstance* AnimInstance = CharacterMesh ? CharacterMesh->GetAnimInstance() : nullptr;
	// A montage of another skeleton would play on nothing.
	if (!AnimInstance || !AnimMontage || AnimMontage->GetSkeleton() != AnimInstance->CurrentSkeleton)
	{
		return 0.f;
	}
	// The montage has to be playing before a jump to a section can take effect. The returned
	// length is the one Montage_Play reports and is not shortened by a later start section.
	const float Duration = AnimInstance->Montage_Play(AnimMontage, InPlayRate);
	if (Duration > 0.f && StartSectionName != NAME_None)
	{
		AnimInstance->Montage_JumpToSection(StartSectionName, AnimMontage);
	}
	return Duration;
}

// Null stands for the montage that is active now. One that is not playing is left alone, and a
// stopped one fades out over its own default blend time.
void AFPPCharacter::StopAnimMontage(UAnimMontage* AnimMontage)
{
	USkeletalMeshComponent* CharacterMesh = GetMesh();
	UAnimInstance* AnimInstance = CharacterMesh ? CharacterMesh->GetAnimInstance() : nullptr;
	if (!AnimInstance)
	{
		return;
	}
	UAnimMontage* Montage = AnimMontage ? AnimMontage : AnimInstance->GetCurrentActiveMontage();
	if (Montage && AnimInstance->Montage_IsPlaying(Montage))
	{
		AnimInstance->Montage_Stop(Montage->GetDefaultBlendOutTime(), Montage);
	}
}

void AFPPCharacter::LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride)
{
	Super::LaunchCharacter(LaunchVelocity, bXYOverride, bZOverride);
	// A launch tears the held object out of the hands.
	if (FPPThrowerComponent)
	{
		FPPThrowerComponent->ReleaseHeldObject(6);
	}
}

// Starts the throw from the camera, or from the actor if there is no camera. The thrower's own
// velocity is handed out separately, and OutSpeed is always 0 here.
void AFPPCharacter::GetThrowStartParameters(FVector& OutLocation, FRotator& OutRotation, FVector& OutVelocity, int32& OutSpeed) const
{
	OutRotation = Camera ? Camera->GetComponentRotation() : GetActorRotation();
	const FVector CameraLocation = Camera ? Camera->GetComponentLocation() : GetActorLocation();
	// Taken before the pitch is raised, so the start point lies 50 units along the line of sight
	// and not along the lifted throw direction.
	OutLocation = CameraLocation + 50.0 * OutRotation.Vector();
	// Full offset up to H below the vertical, fading to nothing at 90 degrees.
	const double Offset = GrenadeThrowPitchOffset;
	// The fade covers the last 1.5 offsets below the vertical. With an offset of 10 it starts at
	// 75 degrees: pitch 60 becomes 70, 75 becomes 85, 80 becomes about 86.7 and 90 stays 90. A
	// positive offset thus never tips the throw over backwards. The FadeRange test below avoids
	// dividing by zero when the offset is 0.
	const double FadeRange = 1.5 * Offset;
	const double FadeStart = 90.0 - FadeRange;
	const double Pitch = OutRotation.Pitch;
	OutRotation.Pitch = Pitch > FadeStart && FadeRange > 0.0 ? Pitch + Offset * (1.0 - FMath::Clamp((Pitch - FadeStart) / FadeRange, 0.0, 1.0)) : Pitch + Offset;
	OutVelocity = FPPMovement ? FPPMovement->Velocity : GetVelocity();
	OutSpeed = 0;
}
