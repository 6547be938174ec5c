#pragma once

// ASkarnTankPlayer: the tracked heavy machine the player drives. A pawn of its own, not a player
// character: it computes its own drive (accelerating, braking, coasting, turning on the spot or
// while moving), follows the ground by four downward traces, offsets its tracks per corner for the
// animation, fires two light guns together, two heavy guns alternately from a regenerating heavy
// ammunition pool, and a rocket salvo that must load, open and aim before it is launched.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Character.h"
#include "GenericTeamAgentInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SkarnTankPlayer.generated.h"

class AController;
class AMyPlayerController;
class UAnimMontage;
class UCameraComponent;
class UDetectiveModeComponent;
class UGameplayComponent;
class UHealthComponent;
class UInputComponent;
class UObjectOnMapComponent;
class UPivotComponent;
class USceneComponent;
class UUserWidget;
class UWeaponComponent;

UCLASS(Blueprintable)
class ASkarnTankPlayer : public ACharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	ASkarnTankPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Components ----

	// The first camera component of the actor, found at begin play.
	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UCameraComponent> TankCamera;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UGameplayComponent> GameplayComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UObjectOnMapComponent> CharacterOnMapComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UHealthComponent> HealthComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UDetectiveModeComponent> DetectiveComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Weapons")
	TObjectPtr<UWeaponComponent> WeaponLeftLight;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Weapons")
	TObjectPtr<UWeaponComponent> WeaponLeftHeavy;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Weapons")
	TObjectPtr<UWeaponComponent> WeaponRightLight;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Weapons")
	TObjectPtr<UWeaponComponent> WeaponRightHeavy;

	// Used by the blueprint's salvo.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Weapons")
	TObjectPtr<UWeaponComponent> RocketsWeaponComponent;

	// The four ground-trace points.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Ground")
	TObjectPtr<UPivotComponent> TracePivotFront;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Ground")
	TObjectPtr<UPivotComponent> TracePivotBack;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Ground")
	TObjectPtr<UPivotComponent> TracePivotLeft;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Ground")
	TObjectPtr<UPivotComponent> TracePivotRight;

	// The four track corners.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Tracks")
	TObjectPtr<UPivotComponent> TracePivotFrontLeft;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Tracks")
	TObjectPtr<UPivotComponent> TracePivotFrontRight;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Tracks")
	TObjectPtr<UPivotComponent> TracePivotBackLeft;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank|Tracks")
	TObjectPtr<UPivotComponent> TracePivotBackRight;

	// ---- Settings ----

	// The camera's pitch range, ± degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Camera")
	float PitchLimit = 50.f;

	// Units/s².
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Drive")
	float Acceleration = 0.f;

	// Without drive input.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Drive")
	float NeutralDeceleration = 0.f;

	// Against the drive input, and the rate a speed above the top speed is brought down at.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Drive")
	float BreakDeceleration = 0.f;

	// Top speed, units/s.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Drive")
	float MaxSpeed = 0.f;

	// Turn step per tick at a standstill and at MaxSpeed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Drive")
	float RotationSpeedOnNoSpeed = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Drive")
	float RotationSpeedOnMaxSpeed = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Ground")
	float DownTraceLength = 300.f;

	// Body pitch and roll alignment rate, degrees/s.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Ground")
	float PitchAndRollInterpSpeed = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Tracks")
	float TracksInterpSpeed = 200.f;

	// Created at possession.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|HUD")
	TSubclassOf<UUserWidget> HUDClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Weapons")
	int32 HeavyAmmoMaxAmount = 0;

	// Seconds between two refilled heavy rounds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Weapons")
	float HeavyAmmoRefillTime = 0.f;

	// Opens and closes the rocket pod.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Rockets")
	TObjectPtr<UAnimMontage> RocketsMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Rockets")
	FName CloseMontageSectionName;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Rockets")
	float RocketsLoadingTime = 0.f;

	// Where the salvo's rockets land around the marker, read by the blueprint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Rockets")
	float RocketsSpreadMinRadius = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Rockets")
	float RocketsSpreadMaxRadius = 350.f;

	// The rocket aim marker.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank|Rockets")
	TObjectPtr<USceneComponent> TargetComponent;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Tank|Weapons")
	int32 HeavyAmmoAmount = 0;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Tank|HUD")
	TObjectPtr<UUserWidget> HUDWidget;

	// ---- Engine overrides ----

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void PostInitializeComponents() override;
	void PossessedBy(AController* NewController) override;
	void UnPossessed() override;
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// The team of the game player controller that drives the tank; no team without one.
	FGenericTeamId GetGenericTeamId() const override;

	// ---- Queries and handlers ----

	// 0 to 1; 1 when loading takes no time.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Tank|Rockets")
	float GetRocketLoadingProgress() const;

	// The smoothed offset of a track corner; 0 for any other component.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Tank|Tracks")
	float GetTrackOffset(USceneComponent* Comp) const;

	// The looping refill of one heavy round.
	UFUNCTION()
	void HeavyAmmoRefill();

	// The heavy gun of the next side fires while the trigger is held.
	UFUNCTION()
	void HeavyShotNext();

	// Every shot of a heavy gun.
	UFUNCTION()
	void HeavyShotTaken();

	// The pod has opened (called by the montage).
	UFUNCTION(BlueprintCallable, Category = "Tank|Rockets")
	void OnRocketsReady();

	UFUNCTION(BlueprintImplementableEvent, Category = "Tank|Rockets")
	void OnPreparingStarted();

	UFUNCTION(BlueprintImplementableEvent, Category = "Tank|Rockets")
	void OnRocketsAvailable();

	// The salvo is launched (true), or a press came while the rockets were loading (false).
	UFUNCTION(BlueprintImplementableEvent, Category = "Tank|Rockets")
	void ShootRockets(bool bSuccess);

protected:
	// ---- Input ----

	void MoveForward(float Value);
	void MoveRight(float Value);
	void LookUp(float Value);
	void ShootLightPressed();
	void ShootLightReleased();
	void ShootHeavyPressed();
	void ShootHeavyReleased();
	void RocketsPressed();

	// ---- Steps of the tick ----

	void UpdateDrive(float DeltaSeconds);
	void UpdateGroundTraces();
	void UpdateTracks(float DeltaSeconds);
	void UpdateTurning();
	void UpdateGroundAlignment(float DeltaSeconds);
	void UpdateRocketLoading(float DeltaSeconds);
	void UpdateAimMarker();

	// The heavy holder of the side that fires next.
	UWeaponComponent* GetNextHeavyWeapon() const;
	void SetHeavyClips(int32 Ammo) const;
	void StopLightFire();
	// Closes a ready pod: the montage jumps to its close section and loading starts again.
	void CloseRocketPod();

	FTimerHandle HeavyAmmoRefillTimer;
	float CameraPitch = 0.f;
	// Signed: negative while reversing.
	float ForwardSpeed = 0.f;
	float ForwardInput = 0.f;
	float TurnInput = 0.f;
	// Between the front and back, and the left and right trace pivots, measured at begin play.
	double TrackLength = 0.0;
	double TrackWidth = 0.0;
	// Ground height under each trace pivot.
	TMap<USceneComponent*, float> GroundHeights;
	// Target and smoothed offset of each track corner.
	TMap<USceneComponent*, float> TrackTargets;
	TMap<USceneComponent*, float> TrackOffsets;
	bool bLightFireHeld = false;
	bool bHeavyFireHeld = false;
	bool bHeavyLeftNext = false;
	FTimerHandle HeavyShotTimer;
	float RocketLoadTime = 0.f;
	// 0 closed, 1 preparing, 2 ready.
	int32 RocketState = 0;
	TWeakObjectPtr<AMyPlayerController> TankPlayerController;
};
