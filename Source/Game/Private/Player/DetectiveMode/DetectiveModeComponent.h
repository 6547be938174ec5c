#pragma once

// UDetectiveModeComponent: the player's scan view. While it is on, the view blends through the
// mode's post-process stages, registered targets within a range (detective level and vision skill)
// are outlined, the object under the view feeds the enemy panel, and photos can be analysed.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/ActorComponent.h"
#include "Core/Settings/GameOption.h"
#include "Core/SmartTimerManager.h"
#include "Engine/TimerHandle.h"
#include "Player/DetectiveMode/DetectiveModeTypes.h"
#include "Player/LightweightPostProcessData.h"
#include "Templates/SubclassOf.h"

#include "DetectiveModeComponent.generated.h"

class AActor;
class ABaseCharacter;
class AFPPCharacter;
class APawn;
class APlayerController;
class ASceneCapture2D;
class UAimingComponent;
class UCameraComponent;
class UEnemyInfo;
class UFPPMovementComponent;
class ULightweightPostProcess;
class UMaterialInterface;
class UPlayerDetectiveModeManager;
class USoundBase;
class USpotLightComponent;
class UUserWidget;
class UWeaponComponent;
class UWidgetComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FOnDetectiveModeEvent, bool, Activation, bool, bForced, bool, bBrutallyForced, int32, Level);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnActorPhotoTaken, AActor*, Actor, int32, Classification);
DECLARE_DYNAMIC_DELEGATE(FOnPhotoTaken);

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UDetectiveModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDetectiveModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Events ----

	UPROPERTY(BlueprintAssignable, Category = "DetectiveMode")
	FOnDetectiveModeEvent OnDetectiveModeEvent;

	UPROPERTY(BlueprintAssignable, Category = "DetectiveMode|Photo")
	FOnActorPhotoTaken OnActorPhotoTaken;

	// ---- Enemy panel ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|EnemyInfo")
	TObjectPtr<UWidgetComponent> WidgetComponentEnemyInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|EnemyInfo")
	TSubclassOf<UUserWidget> WidgetComponentEnemyInfoClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|EnemyInfo")
	bool bShowEnemyInfo = false;

	// The enemy panel is the HUD's, in its corner, instead of the one beside the enemy.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|EnemyInfo")
	bool bShowEnemyInfoInCorner = false;

	// The target check traces world-static geometry instead of its own channel.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	bool bShouldTraceStaticMeshes = false;

	// The object under the view.
	UPROPERTY(BlueprintReadOnly, Category = "DetectiveMode")
	TObjectPtr<AActor> DetectiveModeTarget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Outline")
	TObjectPtr<UMaterialInterface> DetectiveModeMeshMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	float DetectiveModeRefreshTime = 0.5f;

	// Seconds between two target checks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	float DetectiveModeRefreshTargetTime = 0.1f;

	// Outline range per detective level.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Outline")
	TArray<float> DetectiveModeRangePerLevel = {1000.f, 2000.f};

	// Factor on the player's movement input while the mode is on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	float DetectiveModeWalkspeedFactor = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Outline")
	float DetectiveModeBoundsScale = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Exits")
	bool bAllowSprintingInDetectiveMode = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Exits")
	bool bAllowUsingWeaponsInDetectiveMode = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Exits")
	bool bAllowBeingDamagedInDetectiveMode = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Exits")
	bool bAllowHealingInDetectiveMode = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Exits")
	bool bAllowPawnInteractionsInDetectiveMode = true;

	// Factor on the object-highlight pulse while the mode is on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	float DetectiveModeHighlightMultiplier = 3.0f;

	UPROPERTY(BlueprintReadOnly, Category = "DetectiveMode")
	bool bDetectiveModeEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	float DPadZoomDelay = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Outline")
	bool bFilterDetectiveModeTypes = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Outline")
	TArray<EDetectiveModeType> AcceptedDetectiveModeTypes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Outline")
	bool bRefreshDetectiveModeTargetsOnEveryActivateAttempt = true;

	// Set by the blueprint layer where a scene allows photos; every activation clears it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Photo")
	bool bCanDoPictures = false;

	// Experience per photo grade step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Photo")
	TArray<int32> ExpPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Photo")
	float CameraRange = 3000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Photo")
	float CameraRegisterVisionAngle = 15.0f;

	// Degrees added to the view pitch for the photo and target traces.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Photo")
	float CameraVisionAngleOffset = 0.0f;

	// Actors other than pawns that may be photographed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Photo")
	TArray<TObjectPtr<AActor>> AdditionalActorsOfInterest;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Outline")
	float DetectiveModeRefreshOutlineTime = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Outline")
	bool bDeactivateOutlineFromCloseToFar = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Photo")
	TArray<FText> PhotoScoreTexts;

	// One post-process per detective level.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	TArray<FLightweightPostProcessData> DetectiveModeLevelsData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FLightweightPostProcessData EnterDetectiveModePostProcessData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FLightweightPostProcessData ForceDetectiveModePostProcessData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FLightweightPostProcessData LeaveDetectiveModePostProcessData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FLightweightPostProcessData ActiveDetectiveModeEffectPostProcessData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FSmartTimerData EnterDetectiveModeTimerData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FSmartTimerData ForceDetectiveModeTimerData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FSmartTimerData LeaveDetectiveModeTimerData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FLightweightPostProcessData CameraZoomPostProcessData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	FSmartTimerData CameraZoomMouseTimerData;

	// Tag of the owner's spot light that shines while the mode is on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	FName DetectiveModeSpotlightTag = TEXT("DetectiveSpotlight");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Sound")
	TObjectPtr<USoundBase> DetectiveModeActivateSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Sound")
	TObjectPtr<USoundBase> DetectiveModeDeactivateSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|Sound")
	TObjectPtr<USoundBase> DetectiveModeChangeSound;

	// The callback of the last TakePicture.
	UPROPERTY(Transient)
	FOnPhotoTaken PhotoTakenDelegate;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "DetectiveMode|Photo")
	TObjectPtr<ASceneCapture2D> CaptureActor;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "DetectiveMode|PostProcess")
	TArray<TObjectPtr<ULightweightPostProcess>> DetectiveModeLevelPostProcesses;

	UPROPERTY(Transient)
	TObjectPtr<USmartTimerManager> SmartTimerManager;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> EnterDetectiveModePostProcess;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> ForceDetectiveModePostProcess;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> LeaveDetectiveModePostProcess;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> ActiveDetectiveModeEffectPostProcess;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> CameraZoomModePostProcess;

	// ---- Operations ----

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void ActivateMode(bool bForced);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void DeactivateMode(bool bForced, bool bBrutallyForced);

	// True: ActivateMode(true); false: a normal exit.
	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void SetDetectiveModeActiveState(bool bActivateDetectiveMode);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void ActivateOutlines();

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void DeactivateOutlines();

	UFUNCTION(BlueprintPure, Category = "DetectiveMode")
	bool GetActiveOutlines() const { return bOutlinesActive; }

	UFUNCTION(BlueprintPure, Category = "DetectiveMode")
	bool GetIsActive() const { return bModeActive; }

	// The callers of the player's input ask the same question under this name.
	bool IsDetectiveModeActive() const { return GetIsActive(); }

	// The game state's detective level (0 without one).
	UFUNCTION(BlueprintPure, Category = "DetectiveMode")
	int32 GetDMLevel() const;

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|EnemyInfo")
	void ShowEnemyInfo(bool bShow);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Photo")
	void AddTargetsOfInterest(const TArray<AActor*>& Actors);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Photo")
	void RemoveTargetsOfInterest(const TArray<AActor*>& Actors);

	// Hands what the view frames to the player HUD's ProcessPictureData.
	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Photo")
	void AnalyseView(bool bRate);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Photo")
	void TakePicture(const FOnPhotoTaken& Delegate);

	// The blueprint layer graded a photo: a better grade than the stored one earns experience.
	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Photo")
	void OnPictureClassified(AActor* Actor, FName Key, int32 Classification);

	// Empty text outside the table.
	UFUNCTION(BlueprintPure, Category = "DetectiveMode|Photo")
	FText GetPhotoScoreText(int32 Score) const;

	// ---- Event handlers ----

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Exits")
	void OnActiveStateDeactivateDetectiveMode(bool bState);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Exits")
	void OnDamageReceived(const FDamageInfo& DamageInfo);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Exits")
	void OnDeath(APawn* Pawn);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Exits")
	void OnDelegateActivityDeactivateDetectiveMode();

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Exits")
	void OnStartPawnInteraction(ABaseCharacter* Character);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void OnGameOptionChanged(EGameOption GameOption);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Photo")
	void OnShootPressed();

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode|Photo")
	void OnShootPressedGamepad(float Val);

	// Weapons may be used now: the mode is off or allows them.
	bool AllowsWeaponUse() const { return !bModeActive || bAllowUsingWeaponsInDetectiveMode; }

	// The range outlines reach now (0 while they are off).
	float GetOutlineRange() const { return OutlineRange; }

	void InitializeComponent() override;
	void BeginPlay() override;
	// The mode's timers stop and its screen effects leave the view.
	void UninitializeComponent() override;

	// ---- What the photo analysis measures ----

	// Share of the screen the actor covers (clamped to the screen) and share of the actor that is
	// on the screen, from its projected box.
	void ComputeScreenCoverage(AActor* Actor, float& OutScreenPercent, float& OutActorPercent) const;

private:
	enum ESmartTimerId : int32
	{
		EnterTimerId = 1,
		ForceTimerId = 2,
		LeaveTimerId = 3,
		OutlineRefreshTimerId = 4,
	};

	void SetOutlineRange();
	void RefreshOutlines();
	void CheckDetectiveModeTarget();
	void HideLevelPostProcess();
	void SetLevelPostProcessWeight(float Weight);
	void SetSpotLightVisible(bool bVisible);
	void FinishPicture();
	// False when the candidate cannot be photographed; else its score (higher is better).
	bool RatePhotoCandidate(AActor* Candidate, const FVector& ViewLocation, const FVector& ViewDirection, float& OutScore) const;
	UEnemyInfo* GetEnemyInfo() const;
	APlayerController* GetPlayerController() const;
	bool GetTraceView(FVector& OutLocation, FVector& OutDirection) const;
	// A smart timer on Data (its curve's length, or Duration without a curve).
	void StartSmartTimer(int32 Id, const FSmartTimerData& Data, float Duration, bool bLoop, FOnSmartTimerUpdate OnUpdate, FOnSmartTimerFinished OnFinished);
	void PlaySounds(USoundBase* First, USoundBase* Second) const;

	bool bOutlinesActive = false;
	bool bModeActive = false;
	float OutlineRange = 0.0f;
	FTimerHandle CheckTargetTimerHandle;
	int32 OutlineRefreshTimer = 0;
	int32 LeaveTimer = 0;

	UFPPMovementComponent* MovementComponent = nullptr;
	UWeaponComponent* WeaponComponent = nullptr;
	UCameraComponent* CameraComponent = nullptr;
	UAimingComponent* AimingComponent = nullptr;
	USpotLightComponent* SpotLight = nullptr;
	UPlayerDetectiveModeManager* DetectiveModeManager = nullptr;
	AFPPCharacter* Character = nullptr;
};
