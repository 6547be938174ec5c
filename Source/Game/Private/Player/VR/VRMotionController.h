#pragma once

// AVRMotionController: one VR hand. It follows a tracked controller and lets the player point at
// things with a beam, grab and hand over items, hold and fire weapons, swing the melee weapon and
// teleport along an arc. The blueprint class adds the tracked controller component, the visuals
// and the blueprint events; this is the native behaviour.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "InputCoreTypes.h"
#include "Kismet/GameplayStaticsTypes.h"
#include "Player/VR/TeleportState.h"
#include "Player/VR/VRKeyAction.h"
#include "Templates/SubclassOf.h"

#include "VRMotionController.generated.h"

class AExplodingItem;
class AWeapon;
class UArrowComponent;
class UCharacterMovementComponent;
class UDamageType;
class UFPPWeaponComponent;
class UMaterialBillboardComponent;
class UMaterialInstance;
class UMotionControllerComponent;
class UParticleSystem;
class UParticleSystemComponent;
class UPrimitiveComponent;
class USceneComponent;
class USkeletalMeshComponent;
class USoundBase;
class USphereComponent;
class UStaticMeshComponent;
class UVRHandsManagerComponent;
class UWeaponComponent;
class UWidgetInteractionComponent;

UCLASS(Blueprintable)
class AVRMotionController : public AActor
{
	GENERATED_BODY()

public:
	AVRMotionController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaTime) override;
	void PostInitializeComponents() override;

	// ---- Components ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<USceneComponent> Scene;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<USceneComponent> VRMotionOriginComponent;

	// The tracked controller; the blueprint class adds and assigns it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Components")
	TObjectPtr<UMotionControllerComponent> VRMotionControllerComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<USkeletalMeshComponent> HandMesh;

	// The pointing direction.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UArrowComponent> HandDirection;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UWidgetInteractionComponent> VRWidgetInteraction;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UParticleSystemComponent> InteractionBeamParticle;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UStaticMeshComponent> TargetBeamPoint;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UParticleSystemComponent> InteractionUIBeamParticle;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UStaticMeshComponent> TargetUIBeamPoint;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UParticleSystemComponent> TeleportBeamParticle;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UStaticMeshComponent> TeleportTargetPointMesh;

	// Overlaps the body trigger the melee weapon is drawn from.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<USphereComponent> MeleeGrabTrigger;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UStaticMeshComponent> VRMeleeWeapon;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	TObjectPtr<UMaterialBillboardComponent> InteractionIconBillboard;

	// ---- Properties ----

	// The owner's hands manager, set by OnSpawnedSetup.
	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<UVRHandsManagerComponent> HandsManager;

	// Icon over a backpack item.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TObjectPtr<UMaterialInstance> InteractionIcon_Loot;

	// Icon over anything else.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TObjectPtr<UMaterialInstance> InteractionIcon_Interactive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	EControllerHand HandSide = EControllerHand::Left;

	// What the hand points at.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	TObjectPtr<AActor> InteractionCandidate;

	// Where it points.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	FVector InteractionImpactPoint = FVector::ZeroVector;

	// The weapon or item in the hand.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	TObjectPtr<AActor> HeldItem;

	// Refine the pointed actor with a sphere around the hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bUseAdditionalSphereTraceCheck = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float InteractionDistance = 200.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float InteractionRadius = 6.0f;

	// Initial widget interaction range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float InteractionDistanceUI = 200.0f;

	// Range for taking an item from the other hand.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float InteractionBetweenHandsDistance = 4.0f;

	// Arc radius and clearance at the target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportTargetRadius = 24.0f;

	// Launch speed of the teleport arc.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportTraceDistance = 600.0f;

	// Highest allowed step up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportMaxHeightJump = 80.0f;

	// The smoothed teleport target.
	UPROPERTY(BlueprintReadWrite, Category = "Teleport")
	FVector TeleportLocation = FVector::ZeroVector;

	// The last computed target is valid.
	UPROPERTY(BlueprintReadWrite, Category = "Teleport")
	bool bCanTeleport = false;

	// Teleport beam bend.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float BeamTangentPower = 50.0f;

	// Ground search depth below the arc end.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TraceGroundHeightLength = 300.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TraceGroundRadius = 8.0f;

	// Smallest clearance error that pushes the target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportErrorLocation = 1.0f;

	// Target smoothing, units per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportInterpolationSpeed = 40.0f;

	// Limit of the beam tangents.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportBeamAngleConstraint = 10.0f;

	// Fade length around a teleport, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportFadeTime = 0.2f;

	// Height added to the target when standing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportSweepZOffset = 60.0f;

	UPROPERTY(BlueprintReadWrite, Category = "Teleport")
	ETeleportState TeleportState = ETeleportState::TS_Deactivated;

	// Offset of the head-room check from the ground.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	FVector TraceGroundOffset = FVector(0.0, 0.0, 2.0);

	// Path points per sweep segment.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	int32 TeleportSweepStep = 3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportNoiseLoudnessStand = 2.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportNoiseLoudnessCrouch = 1.0f;

	// Noise range; 0 is unlimited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Teleport")
	float TeleportNoiseMaxRange = 0.0f;

	// Set by the blueprint when a new teleport may be executed.
	UPROPERTY(BlueprintReadWrite, Category = "Teleport")
	bool bTeleportRenewed = false;

	// Hand socket of the melee mesh.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	FName MeleeHandSocket = FName(TEXT("weaponSocket_Melee"));

	// Melee mesh socket where damage is centred.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	FName MeleeMeshDamagePointSocket = FName(TEXT("DamagePoint"));

	// Seconds between melee hits.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float MeleeRenewalDelay = 0.2f;

	// Hand speed needed for a hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float MeleeMinRequiredVelocity = 200.0f;

	// Damage per unit of hand speed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float MeleeDamageFactor = 0.02f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float MeleeDamageRadius = 8.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	TSubclassOf<UDamageType> MeleeDamageClassType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	TObjectPtr<USoundBase> MeleeHitSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	TObjectPtr<UParticleSystem> MeleeHitParticle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	int32 InteractionIconSize = 4;

	// Icon offset above the candidate.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FVector InteractionIconOffset = FVector(0.0, 0.0, 12.0);

	// ---- Native events ----

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void OnTriggerAction(bool IsPressed, UFPPWeaponComponent* FPPWeaponComponent);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void AttachGrenade(AExplodingItem* Item);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void AttachWeapon(AWeapon* Weapon);

	// Whether a teleport starts.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Teleport")
	bool ExecuteTeleport();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Teleport")
	void ShowTeleport();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	void UpdateInteractionBeamUI();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	void OnGripInteract(bool IsPressed);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	void UpdateInteractionBeam();

	// Whether there is a candidate.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	bool UpdateInteractionCandidate();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void OnSpawnedSetup(EControllerHand Side, FVector Scale, UVRHandsManagerComponent* Manager);

	// ---- Native functions ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Teleport")
	bool CheckTeleportAbility() const;

	// Puts a held backpack item into the backpack.
	UFUNCTION(BlueprintCallable, Category = "VR")
	void ConsumeHeldItem();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	EControllerHand GetHandSide() const { return HandSide; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	bool IsCurrentMotionControllerActiveHand() const;

	UFUNCTION()
	void OnMeleeWeaponBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	// Moves the actor to TargetPoint, letting what lies on the teleport path notice it as if walked
	// through; a component tagged "VRTeleportSensitive" stops it there.
	UFUNCTION(BlueprintCallable, Category = "Teleport")
	void TeleportPlayerWithSweep(AActor* ActorToTeleport, FVector StartPoint, FVector TargetPoint, EObjectTypeQuery ObjectType, const TArray<AActor*>& ActorsToIgnore);

	// ---- Blueprint events ----

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void OnLootAttach();

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void OnLootDetach();

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void OnTryOnGripAction(bool IsPressed);

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void OnInteractUI(bool IsPressed, EVRKeyAction KeyActionType);

	// The body trigger the melee weapon is drawn from.
	UFUNCTION(BlueprintImplementableEvent, Category = "Melee")
	UPrimitiveComponent* GetCharacterMeleeTrigger();

	UFUNCTION(BlueprintImplementableEvent, Category = "Teleport")
	void UpdateTeleportColor(bool bTeleportAccesibility);

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void ShowCircleWeapon();

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void HideCircleWeapon();

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void ShowSideSwitcher();

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void ExecuteSideSwitcher();

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void ToggleIntranet();

	// ---- Held-item modifiers ----

	// Gives back what holding the item changed (a weapon's damage and spread, a grenade's damage);
	// whoever takes the item out of the hand without destroying it calls this first.
	void RestoreHeldItemModifiers();

	bool IsMeleeReady() const { return bMeleeReady; }
	const TArray<FPredictProjectilePathPointData>& GetTeleportPath() const { return TeleportPath; }
	FVector GetPendingTeleportTarget() const { return PendingTeleportTarget; }

protected:
	virtual void OnTriggerAction_Implementation(bool IsPressed, UFPPWeaponComponent* FPPWeaponComponent);
	virtual void AttachGrenade_Implementation(AExplodingItem* Item);
	virtual void AttachWeapon_Implementation(AWeapon* Weapon);
	virtual bool ExecuteTeleport_Implementation();
	virtual void ShowTeleport_Implementation();
	virtual void UpdateInteractionBeamUI_Implementation();
	virtual void OnGripInteract_Implementation(bool IsPressed);
	virtual void UpdateInteractionBeam_Implementation();
	virtual bool UpdateInteractionCandidate_Implementation();
	virtual void OnSpawnedSetup_Implementation(EControllerHand Side, FVector Scale, UVRHandsManagerComponent* Manager);

private:
	void GripInteract();
	// Whether the player may teleport to the target computed into OutTarget.
	bool ComputeTeleportTarget(float MaxHeightJump, FVector& OutTarget);
	bool IsTeleportHeightAllowed(const FVector& Target, float MaxHeightJump) const;
	void UpdateTeleportBeam();
	void FinishTeleport();
	void RenewMelee() { bMeleeReady = true; }
	AVRMotionController* GetOtherHand() const;
	bool IsOwnerFalling() const;
	// Both hands, their held items and the owner.
	TArray<AActor*> TeleportIgnoredActors() const;
	// Takes the other hand's item into this one.
	void TakeFromOtherHand(AVRMotionController* Other);
	// Settles a newly attached item: held here, no candidate, the blueprint told.
	void FinishAttach(AActor* Item);
	void HideMeleeWeapon();

	FVector PendingTeleportTarget = FVector::ZeroVector;
	FTimerHandle TeleportFadeTimer;
	TWeakObjectPtr<UCharacterMovementComponent> OwnerCharacterMovement;
	FTimerHandle MeleeRenewTimer;
	bool bMeleeReady = true;
	TWeakObjectPtr<UWeaponComponent> OwnerWeaponComponent;
	TArray<FPredictProjectilePathPointData> TeleportPath;

	// What holding the item changed, kept to give it back: the unmodified values.
	TWeakObjectPtr<AActor> ModifiedItem;
	int32 OriginalHitDamage = 0;
	bool bOriginalUseSpread = true;
	float OriginalGrenadeBaseDamage = 0.0f;
	float OriginalGrenadeMinimumDamage = 0.0f;
};
