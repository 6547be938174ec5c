/*
 * Runs the player's controller from spawn to destruction: it installs the camera manager and its
 * modifiers, feeds input through the engine's pass and then the game's own, and wires the
 * possessed player character to feedback and camera tuning. PostInitializeComponents adds
 * modifiers that OnPossess later looks up by class and tunes from the weapon component.
 * PlayerCharacter, set in OnPossess, is shared state: input mode and view target changes read it
 * and skip their character work while it is empty. Damage leads to gamepad vibration, and death to
 * two timers that end the shake and fade the view.
 */
#include "Core/Framework/MyPlayerController.h"

#include "AI/GameTeamAttitudeSolver.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "CineCamera/CineCameraComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerCameraManager.h"
#include "Core/Input/MyPlayerInput.h"
#include "Debug/MyCheatManager.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/HUDWidget.h"
#include "Player/Camera/AimingCameraModifier.h"
#include "Player/Camera/FramerateIndependentRotation.h"
#include "Player/AimAssist/MagnetismCameraModifier.h"
#include "Player/AimAssist/PanOnEnemyWhileWalkingModifier.h"
#include "Player/Camera/RecoilCameraModifier.h"
#include "Player/Camera/RotationLimitCameraModifier.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Context/PlayerContextManager.h"
#include "SceneView.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Weapons/FPPWeaponComponent.h"

DEFINE_LOG_CATEGORY_STATIC(LogMyPlayerController, Log, All);

AMyPlayerController::AMyPlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CheatClass = UMyCheatManager::StaticClass();
	// Super::PostInitializeComponents spawns the camera manager from this class, so it has to be
	// chosen by then.
	PlayerCameraManagerClass = AMyPlayerCameraManager::StaticClass();
	// Every question of attitude between teams, AI's included, goes through the game's rule.
	FGenericTeamId::SetAttitudeSolver(&GameTeamAttitudeSolver);
	PlayerContextManager = CreateDefaultSubobject<UPlayerContextManager>(TEXT("PlayerContextManager"));
}

namespace MyPlayerControllerPrivate
{
// Vibration plays only for a gamepad player who has it switched on.
bool IsVibrationAllowed(const UObject* Context)
{
	// Missing settings count as vibration switched off.
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	return UGlobalFunctionLibrary::IsUsingController(Context) && Settings && Settings->GetVibrationsEnabled();
}

// The flags are plain bools in the order looping, ignore time dilation, play while paused.
// ShakeDeviceController takes the same three in another order, and a swapped argument still
// compiles.
FForceFeedbackParameters FeedbackParameters(FName Tag, bool bLooping, bool bIgnoreTimeDilation, bool bPlayWhilePaused)
{
	FForceFeedbackParameters Params;
	Params.Tag = Tag;
	Params.bLooping = bLooping;
	Params.bIgnoreTimeDilation = bIgnoreTimeDilation;
	Params.bPlayWhilePaused = bPlayWhilePaused;
	return Params;
}
}

// Super spawns PlayerCameraManager, so modifiers can be added after that call and not before.
// These are installed once per controller, whereas the walking pan modifier is added in OnPossess.
void AMyPlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!PlayerCameraManager)
	{
		return;
	}
	PlayerCameraManager->AddNewCameraModifier(URecoilCameraModifier::StaticClass());
	PlayerCameraManager->AddNewCameraModifier(UMagnetismCameraModifier::StaticClass());
	PlayerCameraManager->AddNewCameraModifier(UAimingCameraModifier::StaticClass());
	// Held weakly: the camera manager owns the modifier, and GetRotationLimitModifier returns null
	// once it is gone.
	RotationLimitModifier = Cast<URotationLimitCameraModifier>(PlayerCameraManager->AddNewCameraModifier(URotationLimitCameraModifier::StaticClass()));
	PlayerCameraManager->AddNewCameraModifier(UFramerateIndependentRotation::StaticClass());
}

void AMyPlayerController::BeginPlay()
{
	Super::BeginPlay();
	// Bound before the first Tick, which begins requesting the look-at traces that report back
	// through this delegate.
	LookAtTraceDelegate.BindUObject(this, &AMyPlayerController::OnLookAtTraceDone);
	CreateHUDWidget();
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	// Without a settings object the right-handed scheme applies.
	ApplyHandedControls(Settings ? Settings->GetRightHandedControlsEnabled() : true);
}

void AMyPlayerController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (HUDObject)
	{
		HUDObject->RemoveFromParent();
	}
}

void AMyPlayerController::Destroyed()
{
	if (HUDObject)
	{
		HUDObject->RemoveFromParent();
		// Cleared before Super::Destroyed, which routes EndPlay for a destroyed actor; EndPlay
		// then finds no widget and skips its own removal.
		HUDObject = nullptr;
	}
	Super::Destroyed();
}

void AMyPlayerController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	RequestLookAtTrace();
	UpdateGamepadLookAcceleration(DeltaSeconds);
	UpdateComponentFollowing(DeltaSeconds);
	UpdateFollowing(DeltaSeconds);
	UpdateAimAssist();
}

void AMyPlayerController::InitInputSystem()
{
	// Super makes a default input object only when PlayerInput is still empty, so filling it first
	// is what puts UMyPlayerInput in place. While MyPlayerInput is null, ProcessPlayerInput runs
	// the engine pass alone.
	if (!PlayerInput)
	{
		MyPlayerInput = NewObject<UMyPlayerInput>(this);
		PlayerInput = MyPlayerInput;
	}
	Super::InitInputSystem();
}

void AMyPlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	// bProcessingInput covers both passes below: a bound handler that ends up back here returns at
	// once instead of processing the same input again.
	if (PlayerInput == nullptr || bProcessingInput)
	{
		return;
	}
	TArray<UInputComponent*> InputStack;
	// One stack serves both passes, so a handler that pushes or pops an input component during the
	// engine pass does not change which components the held-input pass sees.
	BuildInputStack(InputStack);
	bProcessingInput = true;
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
	// The game's hold, tap and shared-key actions, on the same stack after the engine's.
	if (MyPlayerInput)
	{
		MyPlayerInput->ProcessHeldInput(InputStack, DeltaTime, bGamePaused);
	}
	bProcessingInput = false;
}

bool AMyPlayerController::InputKey(const FInputKeyParams& Params)
{
	const bool bGamepadEvent = Params.IsGamepad();
	// Reached only when the event comes from the other kind of device than the one in use. With a
	// dead zone of 0.25, a stick delta of 0.1 leaves mouse and keyboard in charge, while 0.4
	// switches to the gamepad. Gamepad buttons and non-gamepad events switch at once. The event
	// goes on to Super either way.
	if (bGamepadEvent != UGlobalFunctionLibrary::IsUsingController(this))
	{
		bool bSwitch = true;
		FInputAxisProperties AxisProperties;
		if (bGamepadEvent && Params.IsAnalog() && PlayerInput && PlayerInput->GetAxisProperties(Params.Key, AxisProperties))
		{
			// A stick resting inside its dead zone does not take the player over to the gamepad.
			bSwitch = Params.Delta.Size() >= AxisProperties.DeadZone;
		}
		if (bSwitch)
		{
			UGlobalFunctionLibrary::SetUsingController(this, bGamepadEvent);
		}
	}
	return Super::InputKey(Params);
}

// While blocked, held keys keep their pressed state, even through the flush in SetInputMode. The
// block is a plain flag, not a count, so one unblock ends any number of blocks.
void AMyPlayerController::FlushPressedKeys()
{
	if (!bFlushingKeysBlocked)
	{
		Super::FlushPressedKeys();
	}
}

void AMyPlayerController::SetInputMode(const FInputModeDataBase& InData)
{
	if (UMyGameInstance* GameInstance = Cast<UMyGameInstance>(GetGameInstance()))
	{
		// Runs while the old input mode is still in force; Super replaces it next.
		GameInstance->UpdateCachedFocusMode();
	}
	Super::SetInputMode(InData);
	// After a switch to UI input, the release of a held key may go to a widget and not reach the
	// player input, so pressed keys are dropped here. Shooting and aiming are stopped separately
	// below, which works even while flushing is blocked.
	FlushPressedKeys();
	if (AFPPCharacter* Character = PlayerCharacter.Get(); Character && Character->WeaponComponent)
	{
		Character->WeaponComponent->StopShooting(false);
		Character->WeaponComponent->StopAiming();
	}
}

bool AMyPlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
	// Sent before Super decides, so listeners get the requested state; the return value tells
	// whether the engine accepted it.
	PauseEvent.Broadcast(bPause);
	return Super::SetPause(bPause, CanUnpauseDelegate);
}

void AMyPlayerController::SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
	// Done before Super so that the camera's proportions are set by the time the view starts to
	// use it.
	ApplySettingsToViewTarget(NewViewTarget);
	Super::SetViewTarget(NewViewTarget, TransitionParams);
}

void AMyPlayerController::SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime, EViewTargetBlendFunction BlendFunc, float BlendExp, bool bLockOutgoing)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	// A player character needs no matching, so the cache is emptied and the settings handler
	// unbound. Another target is remembered so that OnSettingsApplied can match its camera again.
	// A null target takes the second path too, leaving a null cache that ApplySettingsToViewTarget
	// ignores.
	if (Cast<AFPPCharacter>(NewViewTarget))
	{
		ViewTargetCache = nullptr;
		if (Settings)
		{
			// Bindings of objects long gone never fire and are dropped by the event itself.
			Settings->OnSettingsApplied.RemoveAll(this);
		}
	}
	else
	{
		ViewTargetCache = NewViewTarget;
		if (Settings)
		{
			// Once is enough: the handler only brings the target's camera in line with the player's.
			Settings->OnSettingsApplied.AddUniqueDynamic(this, &AMyPlayerController::OnSettingsApplied);
		}
	}
	ApplySettingsToViewTarget(NewViewTarget);
	Super::SetViewTargetWithBlend(NewViewTarget, BlendTime, BlendFunc, BlendExp, bLockOutgoing);
}

void AMyPlayerController::OnPossess(APawn* InPawn)
{
	// Comes before Super so that the widget can exist by the time the engine tells the pawn about
	// its controller.
	CreateHUDWidget();
	Super::OnPossess(InPawn);
	if (InPawn)
	{
		// The pawn ticks after the controller, so this frame's input moves it this frame.
		InPawn->AddTickPrerequisiteActor(this);
	}
	AFPPCharacter* Character = Cast<AFPPCharacter>(InPawn);
	PlayerCharacter = Character;
	if (Character)
	{
		UFPPWeaponComponent* Weapon = Character->WeaponComponent;
		if (PlayerCameraManager)
		{
			PlayerCameraManager->ViewPitchMin = Character->ViewPitchMin;
			// The modifier is added even without a weapon component; it then keeps its own default
			// scale and threshold.
			if (UPanOnEnemyWhileWalkingModifier* Pan = Cast<UPanOnEnemyWhileWalkingModifier>(PlayerCameraManager->AddNewCameraModifier(UPanOnEnemyWhileWalkingModifier::StaticClass())); Pan && Weapon)
			{
				Pan->PanScale = Weapon->PanWalkingAimAssistScale;
				Pan->PanActivationThreshold = Weapon->PanActivationTreshold;
			}
			if (URecoilCameraModifier* Recoil = Cast<URecoilCameraModifier>(PlayerCameraManager->FindCameraModifierByClass(URecoilCameraModifier::StaticClass())))
			{
				// The manager and the recoil modifier each hold a lower pitch limit, so the
				// character's value has to go to both.
				Recoil->ViewPitchMin = Character->ViewPitchMin;
			}
		}
		MovementComponent = Cast<UBaseMovementComponent>(Character->GetMovementComponent());
		if (PlayerCameraManager && Weapon)
		{
			if (UMagnetismCameraModifier* Magnetism = Cast<UMagnetismCameraModifier>(PlayerCameraManager->FindCameraModifierByClass(UMagnetismCameraModifier::StaticClass())))
			{
				Magnetism->ActivationThreshold = Weapon->MegnetismSettings.SnapStartTreshold;
				// Snap speed scaled by the unaimed factor: a speed of 8 and a multiplier of 0.5
				// give a strength of 4.
				Magnetism->MagnetismStrength = Weapon->MagnetismUnaimedMultiplier * Weapon->MegnetismSettings.SnapSpeed;
				Magnetism->MaxSlowdown = Weapon->MaxMagnetismSlowdown;
				Magnetism->MaxAcceleration = Weapon->MaxMagnetismAcceleration;
			}
		}
		// Bound again at every possession, without looking for an earlier binding.
		if (UFPPHealthComponent* Health = Character->HealthComponent)
		{
			Health->OnDamageReceived.AddRepeatedDynamic(this, &AMyPlayerController::OnDamageReceived);
			Health->OnDeath.AddRepeatedDynamic(this, &AMyPlayerController::OnPawnDeath);
			Health->OnHealthAmountChanged.AddRepeatedDynamic(this, &AMyPlayerController::OnHealthAmountChangedCallback);
		}
		if (Weapon)
		{
			Weapon->OnWeaponEquipped.AddRepeatedDynamic(this, &AMyPlayerController::WeaponEquippedCallback);
			Weapon->OnWeaponUnequipped.AddRepeatedDynamic(this, &AMyPlayerController::WeaponUnequippedCallback);
		}
		LogPlayerCamera();
	}
	// Comes last, so listeners already find the new character through GetPlayerCharacter and the
	// modifiers tuned to it.
	OnPawnPossessed.Broadcast(InPawn);
}

void AMyPlayerController::LogPlayerCamera() const
{
	if (!PlayerCameraManager)
	{
		return;
	}
	// In the order they run: the last added first.
	FString Modifiers;
	for (const UCameraModifier* Modifier : PlayerCameraManager->GetModifierList())
	{
		if (Modifier)
		{
			// GetName leaves out the C++ prefix, so it is put back: the entry reads
			// URecoilCameraModifier, not RecoilCameraModifier.
			Modifiers += (Modifiers.IsEmpty() ? TEXT("") : TEXT(", ")) + Modifier->GetClass()->GetPrefixCPP() + Modifier->GetClass()->GetName();
		}
	}
	UE_LOG(LogMyPlayerController, Display, TEXT("Player camera %s%s runs the modifiers %s"), *PlayerCameraManager->GetClass()->GetPrefixCPP(), *PlayerCameraManager->GetClass()->GetName(), *Modifiers);
}

void AMyPlayerController::OnUnPossess()
{
	// Undoes the tick dependency made in OnPossess. It has to come first because Super clears the
	// pawn, and a leftover dependency would keep the old pawn waiting for this controller's tick.
	if (APawn* CurrentPawn = GetPawn())
	{
		CurrentPawn->RemoveTickPrerequisiteActor(this);
	}
	Super::OnUnPossess();
}

// GetAuthGameMode gives null on a network client, so the widget is made only where the game mode
// exists. A failed attempt leaves HUDObject null, and the next call, from BeginPlay or OnPossess,
// tries again.
void AMyPlayerController::CreateHUDWidget()
{
	if (HUDObject)
	{
		return;
	}
	const UWorld* World = GetWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	UClass* WidgetClass = GameMode ? GameMode->HudWidgetClass.Get() : nullptr;
	if (!WidgetClass || !WidgetClass->IsChildOf(UHUDWidget::StaticClass()))
	{
		return;
	}
	HUDObject = CreateWidget<UHUDWidget>(this, WidgetClass);
	if (HUDObject)
	{
		HUDObject->AddToViewport(0);
	}
}

// For an entry with D at scale 1 for the right hand and L at scale 1 for the left, choosing the
// right hand drops L and keeps or adds D at 1. One key may serve both hands with different scales:
// with X at 1 for the right and -1 for the left, choosing the left removes X at 1 and adds X at
// -1.
void AMyPlayerController::ApplyHandedControls(bool bRightHanded)
{
	UInputSettings* InputSettings = UInputSettings::GetInputSettings();
	if (!InputSettings)
	{
		return;
	}
	for (const FLeftRightHandControl& Control : LeftRightHandControls)
	{
		const FKey& KeyToUse = bRightHanded ? Control.RightHandInput : Control.LeftHandInput;
		const float ScaleToUse = bRightHanded ? Control.RightHandInputScale : Control.LeftHandInputScale;
		const FKey& KeyToDrop = bRightHanded ? Control.LeftHandInput : Control.RightHandInput;

		TArray<FInputAxisKeyMapping> Mappings;
		InputSettings->GetAxisMappingByName(Control.ControlInputName, Mappings);
		bool bAlreadyMapped = false;
		// Mappings is a copy, so removing from the settings does not disturb the loop. The key to
		// drop is tested first: when both hands share a key, this discards the old scale and
		// leaves bAlreadyMapped false, so the mapping is added anew below.
		for (const FInputAxisKeyMapping& Mapping : Mappings)
		{
			if (Mapping.Key == KeyToDrop)
			{
				InputSettings->RemoveAxisMapping(Mapping, true);
			}
			else if (Mapping.Key == KeyToUse && Mapping.Scale == ScaleToUse)
			{
				bAlreadyMapped = true;
			}
		}
		if (!bAlreadyMapped)
		{
			// The true argument rebuilds the key maps at once, so players already in the game pick
			// up the change; the save then stores it in the input config.
			InputSettings->AddAxisMapping(FInputAxisKeyMapping(Control.ControlInputName, KeyToUse, ScaleToUse), true);
			InputSettings->SaveKeyMappings();
		}
	}
}

void AMyPlayerController::CenterCursor()
{
	const ULocalPlayer* LocalPlayer = GetLocalPlayer();
	const UGameViewportClient* ViewportClient = LocalPlayer ? LocalPlayer->ViewportClient.Get() : nullptr;
	if (!ViewportClient || !ViewportClient->Viewport)
	{
		return;
	}
	FVector2D Size;
	ViewportClient->GetViewportSize(Size);
	// Halves are cut to whole pixels: a 1365 by 768 viewport puts the cursor at 682, 384.
	SetMouseLocation(int32(Size.X * 0.5), int32(Size.Y * 0.5));
}

ULocalPlayer* AMyPlayerController::GetMyLocalPlayer() const
{
	return GetLocalPlayer();
}

int32 AMyPlayerController::GetMyLocalPlayerControllerId() const
{
	const ULocalPlayer* LocalPlayer = GetLocalPlayer();
	return LocalPlayer ? LocalPlayer->GetControllerId() : INDEX_NONE;
}

FVector AMyPlayerController::GetScreenCoords(FVector Translation) const
{
	ULocalPlayer* LocalPlayer = GetLocalPlayer();
	UGameViewportClient* ViewportClient = LocalPlayer ? LocalPlayer->ViewportClient.Get() : nullptr;
	if (!ViewportClient || !ViewportClient->Viewport)
	{
		return FVector::ZeroVector;
	}
	// ViewFamily owns the view that CalcSceneView creates and frees it when this function returns,
	// so View must not be kept.
	FSceneViewFamilyContext ViewFamily(FSceneViewFamily::ConstructionValues(ViewportClient->Viewport).SetRealtimeUpdate(true));
	FVector ViewLocation;
	FRotator ViewRotation;
	const FSceneView* View = LocalPlayer->CalcSceneView(&ViewFamily, ViewLocation, ViewRotation, ViewportClient->Viewport);
	if (!View)
	{
		return FVector::ZeroVector;
	}
	FVector4 Clip = View->ViewProjectionMatrix.TransformFVector4(FVector4(Translation, 1.0));
	// The divide turns clip space into device coordinates, where -1 to 1 spans the view in X and
	// Y: a clip X of 2 with a W of 4 gives 0.5. In a perspective view W is zero for a point in the
	// camera's own plane, and the divide is then skipped.
	if (Clip.W != 0.0)
	{
		Clip.X /= Clip.W;
		Clip.Y /= Clip.W;
		Clip.Z /= Clip.W;
	}
	return FVector(Clip.X, Clip.Y, Clip.Z);
}

void AMyPlayerController::SetFov(float NevFov)
{
	FOV(NevFov);
}

void AMyPlayerController::PlayCameraAimShake(TSubclassOf<UCameraShakeBase> Shake, float Scale, ECameraShakePlaySpace PlaySpace, FRotator UserPlaySpaceRot)
{
	if (!PlayerCameraManager || !Shake || !Shake->IsChildOf(UCameraShakeBase::StaticClass()))
	{
		return;
	}
	// StopCameraAimShake looks for shakes in this same modifier, so aim shakes have to be started
	// here to be stoppable there. A scale of zero or less plays nothing.
	UAimingCameraModifier* Aiming = Cast<UAimingCameraModifier>(PlayerCameraManager->FindCameraModifierByClass(UAimingCameraModifier::StaticClass()));
	if (Aiming && Scale > 0.0f)
	{
		Aiming->AddCameraShake(Shake, FAddCameraShakeParams(Scale, PlaySpace, UserPlaySpaceRot));
	}
}

void AMyPlayerController::StopCameraAimShake(TSubclassOf<UCameraShakeBase> Shake)
{
	UAimingCameraModifier* Aiming = PlayerCameraManager ? Cast<UAimingCameraModifier>(PlayerCameraManager->FindCameraModifierByClass(UAimingCameraModifier::StaticClass())) : nullptr;
	if (!Aiming)
	{
		return;
	}
	// Shakes of a given class may blend out; with no class given, everything in the aiming
	// modifier is cut at once.
	if (Shake && Shake->IsChildOf(UCameraShakeBase::StaticClass()))
	{
		Aiming->RemoveAllCameraShakesOfClass(Shake, false);
	}
	else
	{
		Aiming->RemoveAllCameraShakes(true);
	}
}

void AMyPlayerController::SnapView(float Alpha, AActor* Target, bool bUseCustomControllerRotation, FRotator CustomControllerRotation)
{
	if (!PlayerCameraManager)
	{
		return;
	}
	const FRotator Start = bUseCustomControllerRotation ? CustomControllerRotation : GetControlRotation();
	const USceneComponent* TargetRoot = Target ? Target->GetRootComponent() : nullptr;
	// Without a target, or with one that has no root component, the view turns towards the world
	// origin.
	const FVector TargetLocation = TargetRoot ? TargetRoot->GetComponentLocation() : FVector::ZeroVector;
	const FRotator Goal = (TargetLocation - PlayerCameraManager->GetCameraLocation()).Rotation();
	// Going from yaw 170 to -170 the difference is taken as 20, not -340, so an Alpha of 0.5 gives
	// 180. An Alpha of 1 lands on the target's direction.
	SetControlRotation(FMath::Lerp(Start, Goal, Alpha));
}

void AMyPlayerController::ShakeDeviceControllerLatentAction(float Intensity, float Duration, USoundBase* /*VibrationDesign*/, FVector /*ShakeSourceLocation*/, bool bAffectsLeftLarge, bool bAffectsLeftSmall, bool bAffectsRightLarge, bool bAffectsRightSmall, TEnumAsByte<EDynamicForceFeedbackAction::Type> Action, FLatentActionInfo LatentInfo)
{
	// Disallowed vibration plays at zero intensity instead of returning early, because the latent
	// action must still start for the blueprint node to complete.
	const float UsedIntensity = MyPlayerControllerPrivate::IsVibrationAllowed(this) ? Intensity : 0.0f;
	PlayDynamicForceFeedback(UsedIntensity, Duration, bAffectsLeftLarge, bAffectsLeftSmall, bAffectsRightLarge, bAffectsRightSmall, Action, LatentInfo);
}

void AMyPlayerController::ShakeDeviceController(UForceFeedbackEffect* GamepadForceFeedbackEffect, FName GamepadTag, bool bGamepadIgnoreTimeDilation, bool bGamepadPlayWhilePaused, bool bDeviceLooping, USoundBase* /*VibrationDesign*/, UHapticFeedbackEffect_Base* /*MotionControllerForceFeedbackEffect*/, float /*MotionControllerScale*/)
{
	// Checked when the effect starts; switching vibration off later does not stop one already
	// running.
	if (!MyPlayerControllerPrivate::IsVibrationAllowed(this))
	{
		return;
	}
	ClientPlayForceFeedback(GamepadForceFeedbackEffect, MyPlayerControllerPrivate::FeedbackParameters(GamepadTag, bDeviceLooping, bGamepadIgnoreTimeDilation, bGamepadPlayWhilePaused));
}

void AMyPlayerController::StopShakeDeviceController(UForceFeedbackEffect* GamepadForceFeedbackEffect, FName GamepadTag, USoundBase* /*VibrationDesign*/, UHapticFeedbackEffect_Base* /*MotionControllerForceFeedbackEffect*/)
{
	// There is no permission check here, so an effect started while vibration was allowed can
	// still be stopped after the setting or the device changes.
	ClientStopForceFeedback(GamepadForceFeedbackEffect, GamepadTag);
}

void AMyPlayerController::OnDamageReceived(const FDamageInfo& DamageInfo)
{
	ShakeDeviceController(DamageInfo.bPointDamage ? PointDamageFeedbackEffect.Get() : AreaDamageFeedbackEffect.Get(), NAME_None, false, false, false, nullptr, nullptr, 1.0f);
}

// The shake loops until StopDeathShake ends it. SetTimer with a delay of zero or less only clears
// the handle, so both delays must be above zero for their callbacks to run. With the default
// values the fade starts 2 seconds after death and is fully black at 2.5.
void AMyPlayerController::OnPawnDeath(APawn* FPPPawn)
{
	if (FPPPawn)
	{
		FPPPawn->DisableInput(this);
	}
	// The death shake plays whatever the vibration setting says.
	ClientPlayForceFeedback(DeathShakeFeedbackEffect, MyPlayerControllerPrivate::FeedbackParameters(NAME_None, true, false, false));
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(DeathShakeTimer, this, &AMyPlayerController::StopDeathShake, DeathShakeGamepadLength, false);
		World->GetTimerManager().SetTimer(DeathFadeTimer, this, &AMyPlayerController::FadeCameraOnDeath, FadeCameraOnDeathDelay, false);
	}
}

void AMyPlayerController::FadeCameraOnDeath()
{
	if (PlayerCameraManager)
	{
		// The last argument holds the fade at its end, so the picture stays black instead of
		// returning when the duration is over.
		PlayerCameraManager->StartCameraFade(0.0f, 1.0f, CameraFadeDeathDuration, FLinearColor::Black, false, true);
	}
}

void AMyPlayerController::StopDeathShake()
{
	ClientStopForceFeedback(DeathShakeFeedbackEffect, NAME_None);
}

void AMyPlayerController::OnSettingsApplied()
{
	ApplySettingsToViewTarget(ViewTargetCache);
}

// The player character's camera is the reference; without a possessed player character the
// target's camera stays as it is.
void AMyPlayerController::ApplySettingsToViewTarget(AActor* ViewTarget)
{
	const AFPPCharacter* Character = PlayerCharacter.Get();
	const UCameraComponent* PlayerCamera = Character ? Character->Camera.Get() : nullptr;
	if (!PlayerCamera || !ViewTarget)
	{
		return;
	}
	// A cine camera is also a UCameraComponent, so it must be looked for first. It derives its
	// aspect ratio from its filmback, which is why the sensor is changed and not AspectRatio.
	if (UCineCameraComponent* Cine = ViewTarget->FindComponentByClass<UCineCameraComponent>())
	{
		const float PlayerAspect = PlayerCamera->AspectRatio;
		const float SensorAspect = Cine->Filmback.SensorAspectRatio;
		// A sensor 24 wide and 16 high has an aspect of 1.5. For a player aspect of 2.0 the width
		// becomes 24 * 2.0 / 1.5 = 32, and 32 / 16 is 2.0. A zero sensor aspect is left out
		// because it is the divisor.
		if (SensorAspect != PlayerAspect && SensorAspect != 0.0f)
		{
			// A wider player screen gets a wider sensor: the shot keeps its height.
			Cine->Filmback.SensorWidth *= PlayerAspect / SensorAspect;
		}
		FMinimalViewInfo View;
		View.FOV = 90.0f;
		View.OrthoWidth = 512.0f;
		View.AspectRatio = 1.333333f;
		// Called for its side effect, recalculating the sensor aspect from the new width; View is
		// discarded. With a stale aspect, a second pass would widen the sensor again, and one
		// SetViewTargetWithBlend makes two passes, since the engine's version calls SetViewTarget.
		Cine->GetCameraView(0.0f, View);
	}
	else if (UCameraComponent* ViewCamera = ViewTarget->FindComponentByClass<UCameraComponent>())
	{
		ViewCamera->bConstrainAspectRatio = PlayerCamera->bConstrainAspectRatio;
		ViewCamera->AspectRatio = PlayerCamera->AspectRatio;
	}
}

// The pad's light bar, trigger resistance and the weapon callbacks are the platform and VR
// controllers' business; this controller does nothing with them.
void AMyPlayerController::SetGamepadColor(FColor /*LightbarColor*/)
{
}

void AMyPlayerController::SetGamepadTriggerThreshold(bool /*bEnable*/, bool /*bCustomValues*/, float /*TriggerThresholdStart*/, float /*TriggerThresholdEnd*/, int32 /*Strength*/)
{
}

void AMyPlayerController::WeaponEquippedCallback(UWeaponComponent* /*WeaponComponent*/, AWeapon* /*Weapon*/)
{
}

void AMyPlayerController::WeaponUnequippedCallback(UWeaponComponent* /*WeaponComponent*/, AWeapon* /*Weapon*/)
{
}

void AMyPlayerController::AddAggressor(APawn* Pawn)
{
	if (Pawn)
	{
		// Adding the same pawn twice keeps one entry. The pointers are weak, so a destroyed pawn
		// can remain as a stale entry until removed, and readers must check each one.
		Aggressors.Add(Pawn);
	}
}

void AMyPlayerController::RemoveAggressor(APawn* Pawn)
{
	Aggressors.Remove(Pawn);
}

void AMyPlayerController::RegisterVentNotificationReceiver(UObject* Receiver)
{
	if (Receiver)
	{
		// Held weakly, so registering does not keep a receiver alive; one destroyed without
		// unregistering leaves an entry that no longer resolves.
		VentNotificationReceivers.AddUnique(Receiver);
	}
}

void AMyPlayerController::UnregisterVentNotificationReceiver(UObject* Receiver)
{
	// Remove shifts later entries down instead of swapping the last one in, which preserves the
	// registration order.
	VentNotificationReceivers.Remove(Receiver);
}
