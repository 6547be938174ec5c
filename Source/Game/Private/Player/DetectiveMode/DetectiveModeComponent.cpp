#include "Player/DetectiveMode/DetectiveModeComponent.h"

#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SpotLightComponent.h"
#include "Components/WidgetComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Curves/CurveFloat.h"
#include "Engine/SceneCapture2D.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerController.h"
#include "HUD/EnemyInfo.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/DetectiveMode/DetectiveModeInterface.h"
#include "Player/DetectiveMode/DetectiveModeTargetComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/DetectiveMode/PlayerDetectiveModeManager.h"
#include "Player/Progression/ExpType.h"
#include "RenderingThread.h"
#include "TimerManager.h"
#include "UObject/UnrealType.h"
#include "Weapons/AimingComponent.h"

namespace DetectiveModePrivate
{
ULightweightPostProcess* MakePostProcess(UObject* Outer, const TCHAR* Name, const FLightweightPostProcessData& Data)
{
	ULightweightPostProcess* PostProcess = NewObject<ULightweightPostProcess>(Outer, Name);
	PostProcess->Apply(Data);
	return PostProcess;
}

void SetWeight(ULightweightPostProcess* PostProcess, float Weight)
{
	if (PostProcess)
	{
		PostProcess->BlendWeight = Weight;
	}
}

bool IsAliveOrWithoutHealth(const AActor* Actor)
{
	const UHealthComponent* Health = Actor ? Actor->FindComponentByClass<UHealthComponent>() : nullptr;
	return !Health || Health->IsAlive();
}
} // namespace DetectiveModePrivate

UDetectiveModeComponent::UDetectiveModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
	WidgetComponentEnemyInfo = CreateDefaultSubobject<UWidgetComponent>(TEXT("WidgetComponentEnemyInfo"));
	WidgetComponentEnemyInfo->SetWidgetSpace(EWidgetSpace::Screen);
	WidgetComponentEnemyInfo->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

// ---- Start and end ----

void UDetectiveModeComponent::InitializeComponent()
{
	using namespace DetectiveModePrivate;
	Super::InitializeComponent();

	AActor* Owner = GetOwner();
	if (Owner)
	{
		CameraComponent = Owner->FindComponentByClass<UCameraComponent>();
		WeaponComponent = Owner->FindComponentByClass<UWeaponComponent>();
		MovementComponent = Owner->FindComponentByClass<UFPPMovementComponent>();
		AimingComponent = Owner->FindComponentByClass<UAimingComponent>();
	}
	Character = Cast<AFPPCharacter>(Owner);
	DetectiveModeManager = UGlobalFunctionLibrary::GetPlayerDetectiveModeManager(this);

	if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
	{
		Settings->GameOptionChanged.AddUniqueDynamic(this, &UDetectiveModeComponent::OnGameOptionChanged);
	}
	if (MovementComponent && !bAllowSprintingInDetectiveMode)
	{
		MovementComponent->OnSprintingStateChanged.AddUniqueDynamic(this, &UDetectiveModeComponent::OnActiveStateDeactivateDetectiveMode);
	}
	if (WeaponComponent && !bAllowUsingWeaponsInDetectiveMode)
	{
		WeaponComponent->OnWeaponStartUsing.AddUniqueDynamic(this, &UDetectiveModeComponent::OnDelegateActivityDeactivateDetectiveMode);
	}
	if (UHealthComponent* Health = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr)
	{
		Health->OnDeath.AddUniqueDynamic(this, &UDetectiveModeComponent::OnDeath);
		if (!bAllowBeingDamagedInDetectiveMode)
		{
			Health->OnDamageReceived.AddUniqueDynamic(this, &UDetectiveModeComponent::OnDamageReceived);
		}
		UFPPHealthComponent* PlayerHealth = Cast<UFPPHealthComponent>(Health);
		if (!bAllowHealingInDetectiveMode && PlayerHealth)
		{
			PlayerHealth->OnHealingStateChanged.AddUniqueDynamic(this, &UDetectiveModeComponent::OnActiveStateDeactivateDetectiveMode);
		}
	}
	if (!bAllowPawnInteractionsInDetectiveMode)
	{
		if (UPawnInteractionComponent* Interaction = Owner ? Owner->FindComponentByClass<UPawnInteractionComponent>() : nullptr)
		{
			Interaction->OnStartPawnInteraction.AddUniqueDynamic(this, &UDetectiveModeComponent::OnStartPawnInteraction);
		}
	}

	UWorld* World = GetWorld();
	if (HasAnyFlags(RF_ClassDefaultObject) || !World || !World->IsGameWorld())
	{
		return;
	}
	DetectiveModeLevelPostProcesses.Reset();
	for (int32 Index = 0; Index < DetectiveModeLevelsData.Num(); ++Index)
	{
		const FString Name = FString::Printf(TEXT("DetectiveModeLevelPostProcess_%d"), Index);
		DetectiveModeLevelPostProcesses.Add(MakePostProcess(this, *Name, DetectiveModeLevelsData[Index]));
	}
	EnterDetectiveModePostProcess = MakePostProcess(this, TEXT("EnterDetectiveModePP"), EnterDetectiveModePostProcessData);
	ForceDetectiveModePostProcess = MakePostProcess(this, TEXT("ForceDetectiveModePP"), ForceDetectiveModePostProcessData);
	LeaveDetectiveModePostProcess = MakePostProcess(this, TEXT("LeaveDetectiveModePP"), LeaveDetectiveModePostProcessData);
	ActiveDetectiveModeEffectPostProcess = MakePostProcess(this, TEXT("AimingEffectPP"), ActiveDetectiveModeEffectPostProcessData);
	CameraZoomModePostProcess = MakePostProcess(this, TEXT("CameraZoomPP"), CameraZoomPostProcessData);
	SmartTimerManager = NewObject<USmartTimerManager>(this, TEXT("SmartTimerManager"));

	if (Owner)
	{
		TArray<USpotLightComponent*> Lights;
		Owner->GetComponents<USpotLightComponent>(Lights);
		for (USpotLightComponent* Light : Lights)
		{
			if (Light->ComponentHasTag(DetectiveModeSpotlightTag))
			{
				SpotLight = Light;
				break;
			}
		}
	}
}

void UDetectiveModeComponent::BeginPlay()
{
	Super::BeginPlay();

	if (UWorld* World = GetWorld())
	{
		UUserWidget* Panel = WidgetComponentEnemyInfoClass ? CreateWidget<UUserWidget>(World, WidgetComponentEnemyInfoClass.Get()) : nullptr;
		if (WidgetComponentEnemyInfo)
		{
			WidgetComponentEnemyInfo->SetWidget(Panel);
		}
	}

	if (bShowEnemyInfoInCorner)
	{
		UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this);
		if (HUD && HUD->EnemyInfo)
		{
			HUD->EnemyInfo->ParentComponent = WidgetComponentEnemyInfo;
		}
	}
	else if (UEnemyInfo* Info = WidgetComponentEnemyInfo ? Cast<UEnemyInfo>(WidgetComponentEnemyInfo->GetWidget()) : nullptr)
	{
		Info->ParentComponent = WidgetComponentEnemyInfo;
	}
}

void UDetectiveModeComponent::UninitializeComponent()
{
	UWorld* World = GetWorld();
	if (World)
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	if (!HasAnyFlags(RF_ClassDefaultObject) && World && World->IsGameWorld())
	{
		for (ULightweightPostProcess* PostProcess : DetectiveModeLevelPostProcesses)
		{
			if (PostProcess)
			{
				PostProcess->Remove();
			}
		}
		for (ULightweightPostProcess* PostProcess : {EnterDetectiveModePostProcess.Get(), ForceDetectiveModePostProcess.Get(), LeaveDetectiveModePostProcess.Get(),
				 ActiveDetectiveModeEffectPostProcess.Get(), CameraZoomModePostProcess.Get()})
		{
			if (PostProcess)
			{
				PostProcess->Remove();
			}
		}
	}
	Super::UninitializeComponent();
}

// ---- The mode ----

int32 UDetectiveModeComponent::GetDMLevel() const
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	return GameState ? GameState->DetectiveModeLevel : 0;
}

void UDetectiveModeComponent::SetDetectiveModeActiveState(bool bActivateDetectiveMode)
{
	if (bActivateDetectiveMode)
	{
		ActivateMode(true);
	}
	else
	{
		DeactivateMode(false, false);
	}
}

void UDetectiveModeComponent::ActivateMode(bool bForced)
{
	using namespace DetectiveModePrivate;
	if (bDetectiveModeEnabled)
	{
		return;
	}
	bModeActive = true;
	ActivateOutlines();
	bDetectiveModeEnabled = true;
	bCanDoPictures = false;

	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(CheckTargetTimerHandle, this, &UDetectiveModeComponent::CheckDetectiveModeTarget, DetectiveModeRefreshTargetTime, true);
	}
	if (!bAllowSprintingInDetectiveMode && MovementComponent)
	{
		MovementComponent->StopSprint();
	}

	const int32 Level = GetDMLevel();
	OnDetectiveModeEvent.Broadcast(true, bForced, false, Level);
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->HandleDotVisibility();
	}
	PlaySounds(DetectiveModeActivateSound, DetectiveModeChangeSound);

	SetWeight(ActiveDetectiveModeEffectPostProcess, 1.0f);
	StartSmartTimer(EnterTimerId, EnterDetectiveModeTimerData, 0.0f, false,
		FOnSmartTimerUpdate::CreateWeakLambda(this, [this](float Value, float) { SetWeight(EnterDetectiveModePostProcess, Value); }), FOnSmartTimerFinished());

	if (DetectiveModeLevelPostProcesses.IsValidIndex(Level))
	{
		SetWeight(DetectiveModeLevelPostProcesses[Level], 1.0f);
	}
	SetSpotLightVisible(true);
}

void UDetectiveModeComponent::DeactivateMode(bool bForced, bool bBrutallyForced)
{
	using namespace DetectiveModePrivate;
	if (!bDetectiveModeEnabled)
	{
		return;
	}
	bModeActive = false;
	DeactivateOutlines();
	bDetectiveModeEnabled = false;
	DetectiveModeTarget = nullptr;

	OnDetectiveModeEvent.Broadcast(false, bForced, bBrutallyForced, GetDMLevel());
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->HandleDotVisibility();
	}
	PlaySounds(DetectiveModeDeactivateSound, DetectiveModeChangeSound);

	SetWeight(ActiveDetectiveModeEffectPostProcess, 0.0f);
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (Character && Settings)
	{
		Character->SetGamepadInputPitchScale(Settings->GetViewSensitivityY());
		Character->SetGamepadInputYawScale(Settings->GetViewSensitivityX());
	}

	if (bBrutallyForced)
	{
		SetWeight(ForceDetectiveModePostProcess, 0.0f);
		HideLevelPostProcess();
	}
	else if (bForced)
	{
		StartSmartTimer(ForceTimerId, ForceDetectiveModeTimerData, 0.0f, false,
			FOnSmartTimerUpdate::CreateWeakLambda(this, [this](float Value, float) { SetWeight(ForceDetectiveModePostProcess, Value); }),
			FOnSmartTimerFinished::CreateUObject(this, &UDetectiveModeComponent::HideLevelPostProcess));
	}
	SetSpotLightVisible(false);
}

// ---- Outlines ----

void UDetectiveModeComponent::SetOutlineRange()
{
	// A level past the table takes its last range; an empty table reaches nothing.
	float Range = 0.0f;
	if (!DetectiveModeRangePerLevel.IsEmpty())
	{
		Range = DetectiveModeRangePerLevel[FMath::Clamp(GetDMLevel(), 0, DetectiveModeRangePerLevel.Num() - 1)];
	}
	float Factor = 1.0f;
	const UMyAbilitySystemComponent* Abilities = Character ? Character->AbilitySystemComponent.Get() : nullptr;
	if (const UAttributeSetBase* Attributes = Abilities ? Abilities->GetAttributeSetBase() : nullptr)
	{
		Factor = 1.0f + Attributes->GetSkillBonusVisionRange();
	}
	OutlineRange = Range * Factor;
}

void UDetectiveModeComponent::ActivateOutlines()
{
	using namespace DetectiveModePrivate;
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (bOutlinesActive || !Settings || !Settings->GetUseUltravisionHighlight())
	{
		return;
	}
	SetOutlineRange();

	if (SmartTimerManager)
	{
		SmartTimerManager->RemoveTimer(OutlineRefreshTimer);
		if (LeaveTimer != 0 && SmartTimerManager->HasTimer(LeaveTimer))
		{
			SetWeight(LeaveDetectiveModePostProcess, 0.0f);
			SetLevelPostProcessWeight(0.0f);
			SmartTimerManager->RemoveTimer(LeaveTimer);
		}
	}
	StartSmartTimer(OutlineRefreshTimerId, FSmartTimerData(), DetectiveModeRefreshOutlineTime, true, FOnSmartTimerUpdate(),
		FOnSmartTimerFinished::CreateUObject(this, &UDetectiveModeComponent::RefreshOutlines));
	OutlineRefreshTimer = OutlineRefreshTimerId;
	bOutlinesActive = true;
	RefreshOutlines();
}

void UDetectiveModeComponent::RefreshOutlines()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (bShowEnemyInfo)
	{
		UEnemyInfo* Info = GetEnemyInfo();
		if (Info && Settings && Settings->GetUseUltravisionHighlight())
		{
			Info->SetCurrentTarget(bDetectiveModeEnabled ? DetectiveModeTarget.Get() : nullptr, bDetectiveModeEnabled);
		}
		if (WidgetComponentEnemyInfo)
		{
			WidgetComponentEnemyInfo->SetDrawSize(FVector2D(WidgetComponentEnemyInfo->GetDrawSize().X, bCanDoPictures ? 140.0 : 115.0));
		}
	}

	const AActor* Owner = GetOwner();
	if (!DetectiveModeManager || !Owner)
	{
		return;
	}
	const FVector PlayerLocation = Owner->GetActorLocation();
	const float RangeSquared = OutlineRange * OutlineRange;
	// A copy: an owner's outline callback may add or remove targets.
	const TArray<UDetectiveModeTargetComponent*> Targets = DetectiveModeManager->GetTargets();
	for (UDetectiveModeTargetComponent* Target : Targets)
	{
		if (!IsValid(Target) || !Target->IsTargetActive())
		{
			continue;
		}
		AActor* TargetOwner = Target->GetOwner();
		if (!TargetOwner)
		{
			continue;
		}
		if (bFilterDetectiveModeTypes)
		{
			if (!TargetOwner->GetClass()->ImplementsInterface(UDetectiveModeInterface::StaticClass())
				|| !AcceptedDetectiveModeTypes.Contains(IDetectiveModeInterface::Execute_GetDetectiveModeType(TargetOwner)))
			{
				continue;
			}
		}
		if (FVector::DistSquared(PlayerLocation, TargetOwner->GetActorLocation()) < RangeSquared)
		{
			Target->ActivateOutline(DetectiveModeMeshMaterial, DetectiveModeBoundsScale, bRefreshDetectiveModeTargetsOnEveryActivateAttempt);
		}
	}
}

void UDetectiveModeComponent::DeactivateOutlines()
{
	using namespace DetectiveModePrivate;
	if (!bOutlinesActive)
	{
		return;
	}
	OutlineRange = 0.0f;
	if (DetectiveModeManager)
	{
		const TArray<UDetectiveModeTargetComponent*> Targets = DetectiveModeManager->GetTargets();
		for (UDetectiveModeTargetComponent* Target : Targets)
		{
			if (IsValid(Target) && Target->IsOutlineActive())
			{
				Target->RemoveAllOutlines();
			}
		}
	}
	bOutlinesActive = false;

	StartSmartTimer(LeaveTimerId, LeaveDetectiveModeTimerData, 0.0f, false,
		FOnSmartTimerUpdate::CreateWeakLambda(this, [this](float Value, float) { SetWeight(LeaveDetectiveModePostProcess, Value); }),
		FOnSmartTimerFinished::CreateUObject(this, &UDetectiveModeComponent::HideLevelPostProcess));
	LeaveTimer = LeaveTimerId;
	SetLevelPostProcessWeight(0.0f);
	if (SmartTimerManager)
	{
		SmartTimerManager->RemoveTimer(OutlineRefreshTimer);
	}
}

void UDetectiveModeComponent::HideLevelPostProcess()
{
	SetLevelPostProcessWeight(0.0f);
}

void UDetectiveModeComponent::SetLevelPostProcessWeight(float Weight)
{
	const int32 Level = GetDMLevel();
	if (DetectiveModeLevelPostProcesses.IsValidIndex(Level))
	{
		DetectiveModePrivate::SetWeight(DetectiveModeLevelPostProcesses[Level], Weight);
	}
}

void UDetectiveModeComponent::SetSpotLightVisible(bool bVisible)
{
	if (SpotLight)
	{
		SpotLight->SetVisibility(bVisible, true);
	}
}

void UDetectiveModeComponent::StartSmartTimer(int32 Id, const FSmartTimerData& Data, float Duration, bool bLoop, FOnSmartTimerUpdate OnUpdate, FOnSmartTimerFinished OnFinished)
{
	if (!SmartTimerManager)
	{
		return;
	}
	FSmartTimerData Timer = Data;
	Timer.Elapsed = 0.0f;
	Timer.Duration = Duration;
	if (Timer.FloatCurve)
	{
		float MinTime = 0.0f;
		float MaxTime = 0.0f;
		Timer.FloatCurve->FloatCurve.GetTimeRange(MinTime, MaxTime);
		Timer.Duration = MaxTime;
	}
	Timer.bLoop = bLoop;
	Timer.OnUpdate = MoveTemp(OnUpdate);
	Timer.OnFinished = MoveTemp(OnFinished);
	SmartTimerManager->AddTimer(Id, Timer);
}

void UDetectiveModeComponent::PlaySounds(USoundBase* First, USoundBase* Second) const
{
	for (USoundBase* Sound : {First, Second})
	{
		if (Sound)
		{
			UGameplayStatics::PlaySound2D(this, Sound, 1.0f, 1.0f);
		}
	}
}

// ---- The object under the view ----

APlayerController* UDetectiveModeComponent::GetPlayerController() const
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	return Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
}

bool UDetectiveModeComponent::GetTraceView(FVector& OutLocation, FVector& OutDirection) const
{
	const APlayerController* Controller = GetPlayerController();
	if (!Controller)
	{
		return false;
	}
	FRotator Rotation;
	Controller->GetPlayerViewPoint(OutLocation, Rotation);
	Rotation.Pitch += CameraVisionAngleOffset;
	OutDirection = Rotation.Vector();
	return true;
}

void UDetectiveModeComponent::CheckDetectiveModeTarget()
{
	DetectiveModeTarget = nullptr;
	UWorld* World = GetWorld();
	FVector Start;
	FVector Direction;
	if (!bDetectiveModeEnabled || !World || !GetTraceView(Start, Direction))
	{
		return;
	}
	TArray<FHitResult> Hits;
	const FCollisionQueryParams Params(TEXT("DetectiveModeTargetCheck"), false, GetOwner());
	World->LineTraceMultiByChannel(Hits, Start, Start + Direction * OutlineRange, bShouldTraceStaticMeshes ? ECC_WorldStatic : ECC_GameTraceChannel13, Params);
	for (const FHitResult& Hit : Hits)
	{
		AActor* Actor = Hit.GetActor();
		if (Actor && Actor->GetClass()->ImplementsInterface(UDetectiveModeInterface::StaticClass()) && DetectiveModePrivate::IsAliveOrWithoutHealth(Actor))
		{
			DetectiveModeTarget = Actor;
			return;
		}
	}
}

// ---- Enemy panel ----

UEnemyInfo* UDetectiveModeComponent::GetEnemyInfo() const
{
	if (bShowEnemyInfoInCorner)
	{
		if (const UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
		{
			return HUD->EnemyInfo;
		}
	}
	return WidgetComponentEnemyInfo ? Cast<UEnemyInfo>(WidgetComponentEnemyInfo->GetWidget()) : nullptr;
}

void UDetectiveModeComponent::ShowEnemyInfo(bool bShow)
{
	bShowEnemyInfo = bShow;
	if (WidgetComponentEnemyInfo)
	{
		WidgetComponentEnemyInfo->SetVisibility(bShow, true);
	}
}

void UDetectiveModeComponent::OnGameOptionChanged(EGameOption GameOption)
{
	if (GameOption != EGameOption::UltravisionHighlights)
	{
		return;
	}
	UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this);
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (!HUD || !Settings || Settings->GetUseUltravisionHighlight())
	{
		return;
	}
	if (bShowEnemyInfoInCorner)
	{
		if (HUD->EnemyInfo)
		{
			HUD->EnemyInfo->SetVisibility(ESlateVisibility::Hidden);
		}
	}
	else if (WidgetComponentEnemyInfo)
	{
		WidgetComponentEnemyInfo->DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform);
		WidgetComponentEnemyInfo->SetVisibility(false, true);
	}
}

// ---- Exits ----

void UDetectiveModeComponent::OnActiveStateDeactivateDetectiveMode(bool bState)
{
	if (bState)
	{
		DeactivateMode(true, false);
	}
}

void UDetectiveModeComponent::OnDamageReceived(const FDamageInfo& /*DamageInfo*/)
{
	DeactivateMode(true, false);
}

void UDetectiveModeComponent::OnDeath(APawn* /*Pawn*/)
{
	DeactivateMode(true, false);
}

void UDetectiveModeComponent::OnDelegateActivityDeactivateDetectiveMode()
{
	DeactivateMode(true, false);
}

void UDetectiveModeComponent::OnStartPawnInteraction(ABaseCharacter* /*Character*/)
{
	DeactivateMode(true, false);
}

// ---- Photos ----

void UDetectiveModeComponent::AddTargetsOfInterest(const TArray<AActor*>& Actors)
{
	for (AActor* Actor : Actors)
	{
		AdditionalActorsOfInterest.AddUnique(Actor);
	}
}

void UDetectiveModeComponent::RemoveTargetsOfInterest(const TArray<AActor*>& Actors)
{
	for (AActor* Actor : Actors)
	{
		AdditionalActorsOfInterest.Remove(Actor);
	}
}

void UDetectiveModeComponent::OnShootPressed()
{
	if (bDetectiveModeEnabled && bCanDoPictures)
	{
		if (UFPPHudWidget* HUD = UGlobalFunctionLibrary::GetFPPHUDWidget(this))
		{
			HUD->TakePicture();
		}
	}
}

void UDetectiveModeComponent::OnShootPressedGamepad(float Val)
{
	if (Val > 0.7f)
	{
		OnShootPressed();
	}
}

void UDetectiveModeComponent::TakePicture(const FOnPhotoTaken& Delegate)
{
	RefreshOutlines();
	if (!Delegate.IsBound())
	{
		return;
	}
	PhotoTakenDelegate = Delegate;
	UWorld* World = GetWorld();
	if (!CameraComponent || !World)
	{
		return;
	}
	const FVector Location = CameraComponent->GetComponentLocation();
	const FRotator Rotation = CameraComponent->GetComponentRotation();
	CaptureActor = World->SpawnActor<ASceneCapture2D>(ASceneCapture2D::StaticClass(), Location, Rotation);
	if (!CaptureActor)
	{
		return;
	}
	World->GetTimerManager().SetTimerForNextTick(this, &UDetectiveModeComponent::FinishPicture);
}

void UDetectiveModeComponent::FinishPicture()
{
	FlushRenderingCommands();
	if (CaptureActor)
	{
		CaptureActor->Destroy();
		CaptureActor = nullptr;
	}
	AnalyseView(true);
	PhotoTakenDelegate.ExecuteIfBound();
}

bool UDetectiveModeComponent::RatePhotoCandidate(AActor* Candidate, const FVector& ViewLocation, const FVector& ViewDirection, float& OutScore) const
{
	if (!Candidate || (!Candidate->IsA<APawn>() && !AdditionalActorsOfInterest.Contains(Candidate)))
	{
		return false;
	}
	const APawn* Pawn = Cast<APawn>(GetOwner());
	const AController* Controller = Pawn ? Pawn->GetController() : nullptr;
	if (!Controller || !Controller->LineOfSightTo(Candidate))
	{
		return false;
	}
	const FVector Centre = Candidate->GetComponentsBoundingBox(false).GetCenter();
	OutScore = float(FVector::DotProduct(ViewDirection, (Centre - ViewLocation).GetSafeNormal()));
	return true;
}

void UDetectiveModeComponent::AnalyseView(bool bRate)
{
	UFPPHudWidget* HUD = UGlobalFunctionLibrary::GetFPPHUDWidget(this);
	UWorld* World = GetWorld();
	AActor* Winner = nullptr;
	FVector ViewLocation;
	FVector ViewDirection;
	if (World && GetTraceView(ViewLocation, ViewDirection))
	{
		TArray<FHitResult> Hits;
		const FCollisionQueryParams Params(TEXT("PhotoCameraTrace"), false, GetOwner());
		World->LineTraceMultiByChannel(Hits, ViewLocation, ViewLocation + ViewDirection * CameraRange, ECC_GameTraceChannel10, Params);
		float BestScore = 0.0f;
		for (const FHitResult& Hit : Hits)
		{
			AActor* Candidate = Hit.GetActor();
			const UGameplayActivationComponent* Activation = Candidate ? Candidate->FindComponentByClass<UGameplayActivationComponent>() : nullptr;
			if (!Candidate || (Activation && !Activation->IsOwnerActive()))
			{
				continue;
			}
			float Score = 0.0f;
			if (RatePhotoCandidate(Candidate, ViewLocation, ViewDirection, Score) && (!Winner || Score > BestScore))
			{
				BestScore = Score;
				Winner = Candidate;
			}
		}
	}
	if (!HUD)
	{
		return;
	}
	if (!Winner)
	{
		HUD->ProcessPictureData(nullptr, 0.0f, 0.0f, 0.0f, false, bRate);
		return;
	}
	float ScreenPercent = 0.0f;
	float ActorPercent = 0.0f;
	ComputeScreenCoverage(Winner, ScreenPercent, ActorPercent);
	const AActor* Owner = GetOwner();
	const FVector ToPlayer = ((Owner ? Owner->GetActorLocation() : FVector::ZeroVector) - Winner->GetActorLocation()).GetSafeNormal();
	const float FrontAngle = float(FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(FVector::DotProduct(Winner->GetActorForwardVector(), ToPlayer), -1.0, 1.0))));
	HUD->ProcessPictureData(Winner, ScreenPercent, ActorPercent, FrontAngle, DetectiveModePrivate::IsAliveOrWithoutHealth(Winner), bRate);
}

void UDetectiveModeComponent::ComputeScreenCoverage(AActor* Actor, float& OutScreenPercent, float& OutActorPercent) const
{
	OutScreenPercent = 0.0f;
	OutActorPercent = 0.0f;
	const APlayerController* Controller = GetPlayerController();
	if (!Actor || !Controller)
	{
		return;
	}
	TArray<FVector> Points;
	const ACharacter* AsCharacter = Cast<ACharacter>(Actor);
	if (const UCapsuleComponent* Capsule = AsCharacter ? AsCharacter->GetCapsuleComponent() : nullptr)
	{
		const FVector Centre = Capsule->GetComponentLocation();
		const FVector Scale = Capsule->GetComponentScale();
		const double HalfHeight = Capsule->GetUnscaledCapsuleHalfHeight() * Scale.Z;
		const double Radius = Capsule->GetUnscaledCapsuleRadius() * FMath::Min(Scale.X, Scale.Y);
		FVector ViewLocation;
		FRotator ViewRotation;
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
		const FVector ToCentre = (Centre - ViewLocation).GetSafeNormal2D();
		const FVector Side(-ToCentre.Y, ToCentre.X, 0.0);
		Points = {Centre + FVector(0.0, 0.0, HalfHeight), Centre - FVector(0.0, 0.0, HalfHeight), Centre + Side * Radius, Centre - Side * Radius};
	}
	else if (const USceneComponent* Root = Actor->GetRootComponent())
	{
		const FBox Box = Root->Bounds.GetBox();
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			Points.Add(FVector((Corner & 1) ? Box.Max.X : Box.Min.X, (Corner & 2) ? Box.Max.Y : Box.Min.Y, (Corner & 4) ? Box.Max.Z : Box.Min.Z));
		}
	}
	int32 SizeX = 0;
	int32 SizeY = 0;
	Controller->GetViewportSize(SizeX, SizeY);
	if (Points.IsEmpty() || SizeX <= 0 || SizeY <= 0)
	{
		return;
	}
	double MinX = 10.0;
	double MinY = 10.0;
	double MaxX = 0.0;
	double MaxY = 0.0;
	for (const FVector& Point : Points)
	{
		FVector2D Screen;
		Controller->ProjectWorldLocationToScreen(Point, Screen);
		const double X = Screen.X / SizeX;
		const double Y = Screen.Y / SizeY;
		MinX = FMath::Min(MinX, X);
		MinY = FMath::Min(MinY, Y);
		MaxX = FMath::Max(MaxX, X);
		MaxY = FMath::Max(MaxY, Y);
	}
	auto Clamp01 = [](double Value) { return FMath::Clamp(Value, 0.0, 1.0); };
	OutScreenPercent = float((Clamp01(MaxX) - Clamp01(MinX)) * (Clamp01(MaxY) - Clamp01(MinY)));
	// A subject that projects to no area covers none of itself.
	const double Area = (MaxY - MinY) * (MaxX - MinX);
	OutActorPercent = Area > 0.0 ? float(OutScreenPercent / Area) : 0.0f;
}

void UDetectiveModeComponent::OnPictureClassified(AActor* Actor, FName Key, int32 Classification)
{
	if (AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this))
	{
		const int32 Best = FMath::FloorToInt(GameState->GetBestPhotoScore(Key) + 0.5f);
		if (Best < Classification)
		{
			int32 Reward = 0;
			for (int32 Index = FMath::Max(Best, 0); Index < Classification && Index < ExpPoints.Num(); ++Index)
			{
				Reward += ExpPoints[Index];
			}
			UGlobalFunctionLibrary::AddExpPoints(this, Reward, EExpType::Default, false);
			GameState->SetBestPhotoScore(Key, float(Classification));
		}
	}
	OnActorPhotoTaken.Broadcast(Actor, Classification);
}

FText UDetectiveModeComponent::GetPhotoScoreText(int32 Score) const
{
	return PhotoScoreTexts.IsValidIndex(Score) ? PhotoScoreTexts[Score] : FText::GetEmpty();
}
