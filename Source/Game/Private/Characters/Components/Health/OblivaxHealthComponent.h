#pragma once

// UOblivaxHealthComponent: the health of the humanoid robot soldier. A chain of damage makes it
// faint (a triggered death while health is left does too); lying still afterwards it waits, then
// arises with a physics-to-animation blend and a get-up montage. Killed while arising it falls
// straight into ragdoll. Heavy blasts cripple it, one way, into a zombie or a crawler with their
// own anim classes; its eyes go dark when it really dies.

#include "CoreMinimal.h"
#include "Characters/Components/Health/AiHealthComponent.h"

#include "OblivaxHealthComponent.generated.h"

class UAnimInstance;
class UCapsuleComponent;
class UCurveFloat;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class USkinnedMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnOblivaxFainted, APawn*, Pawn);

UENUM(BlueprintType)
enum class EOblivaxState : uint8
{
	NORMAL = 0,
	ZOMBIE = 1,
	CRAWLER = 2,
};

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UOblivaxHealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	UOblivaxHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Overrides ----

	void InitializeComponent() override;
	void BeginPlay() override;
	void UninitializeComponent() override;
	// The chain grows with each hit that passes, fells the robot once it is long enough, and a
	// heavy blast cripples it.
	void OnTakeDamage(FDamageInfo& Info) override;
	// No hit reaction while arising, fainted or being carried.
	void PlayHitAnimation(const FDamageInfo& DamageInfo) override;
	// With health left and resurrection allowed the robot faints instead of dying.
	void MakeHimDead(FDamageInfo& Info) override;

	// Re-faints a robot hit while it arises, then the usual impulse.
	void ApplyRagdollToMeshes(FVector Impulse, FName Bone) override;
	// Only remembers that damage was reported.
	void ReportDamageToPerception(APawn* InstigatorPawn, EWeaponDamageCategory DamageCategory, FVector Location) override;
	// While arising: a death sound and the ragdoll, no strategy.
	void DoDeathStrategy() override;
	// A force-killed robot never arises.
	void ForceDeath(FVector ForceDeathImpulse, FName BoneToApplyImpulse) override;
	bool IsAlive() const override { return Health > 0.f; }
	// The faint runs the death.
	void MakeFainted(FDamageInfo DamageInfo, bool bForce) override;
	// Waiting to arise, then the arise blend.
	void SmoothRagdollBlendOut(float DeltaTime) override;
	// The chain damage drains away (a full chain in TimeToClearDamageChain seconds), except while
	// fainted before the robot has passed into its post-faint state. The robot gets up its own way,
	// so the common get-up never runs; the ragdoll's falling speed and joint motors still apply.
	void TryToGetUp(float DeltaTime) override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	// Its timer goes with the registration too, so a component torn down outside play leaves none.
	void OnUnregister() override;

	// Whether the robot faints from the hit: alive, and the chain is above ChainDamageToFaint, or
	// a blast finds it at the zombie threshold.
	virtual bool FaintConditionsMet(const FDamageInfo& DamageInfo) const;

	// One of FaintAnims, going over into the ragdoll as it blends out; without one, the ragdoll
	// at once.
	void FaintWithRandomMontage();

	UFUNCTION(BlueprintCallable, Category = "Oblivax")
	void SetZombieState();
	UFUNCTION(BlueprintCallable, Category = "Oblivax")
	void SetCrawlerState();

	// Parts torn off the body keep their leader's bounds and hang on no parent.
	UFUNCTION(BlueprintCallable, Category = "Oblivax")
	void DetachFromParentAndUpdateBounds(TArray<USkinnedMeshComponent*> Components);

	UFUNCTION()
	void OnOwnerDeactivated(AActor* Actor);

	// The arise step started by the wait: chooses the get-up montage and the pose to blend to.
	UFUNCTION()
	void AriseTimer();

	// The montage the robot gets up with (none before the first get-up start).
	UAnimMontage* GetChosenGetUpMontage() const { return AriseMontage; }
	// Where the capsule blends to while arising.
	const FTransform& GetAriseTargetTransform() const { return AriseTargetTransform; }

	bool IsArising() const { return bArising; }
	bool HasAriseAnimationStarted() const { return bAriseAnimationStarted; }

	// Whether the robot has passed into the state it takes after a faint.
	bool IsInPostFaintState() const { return bInPostFaintState; }
	void SetInPostFaintState(bool bInState) { bInPostFaintState = bInState; }
	bool IsAriseTimerActive() const;

	// ---- Settings ----

	// Seconds from settling on the floor to the start of the arise.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	float TimeToArise = 6.f;

	// Seconds of the physics-to-animation blend while arising.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	float AriseBlendTime = 1.5f;

	// Arise time at which the get-up montage starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	float TimeToStartAriseAnimation = 0.8f;

	// Blend weight over the normalised arise time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	TObjectPtr<UCurveFloat> AriseBlendCurve = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Faint")
	float ChainDamageToFaint = 200.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Faint")
	float TimeToClearDamageChain = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Faint")
	float ChainDamageCounter = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Faint")
	float ShotgunChainDamageMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	TArray<TObjectPtr<UAnimMontage>> GetUpAnimations;

	// The robot may arise after a faint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	bool bCanResurrect = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	FRotator GetUpAnimationCustomOffsetRotation = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Ragdoll")
	float RadialImpulseRagdollThreshold = 100000.f;

	// Ragdoll speed under which lying time counts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	float MaxSpeedToStartLyingOnFloorCounter = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Faint")
	TArray<TObjectPtr<UAnimMontage>> FaintAnims;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Materials")
	int32 EyeMaterialSlot = 3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Materials")
	int32 LODMaterialSlot = 5;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Materials")
	TObjectPtr<UMaterialInterface> LodMaterial = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax|Arise")
	TArray<TObjectPtr<UAnimMontage>> GetUpCrawlerAnimations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	EOblivaxState OblivaxState = EOblivaxState::NORMAL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	TSubclassOf<UAnimInstance> ZombieAnimationBlueprintClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	TSubclassOf<UAnimInstance> CrawlerAnimationBlueprintClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	float ExplosiveDamageZombieThreshold = 400.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	float ExplosiveDamageCrawlerThreshold = 560.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	bool bCanBeCrippled = true;

	UPROPERTY(BlueprintAssignable, Category = "Oblivax")
	FOnAiHealthNotification OnBecomeZombie;

	UPROPERTY(BlueprintAssignable, Category = "Oblivax")
	FOnAiHealthNotification OnBecomeCrawler;

	UPROPERTY(BlueprintAssignable, Category = "Oblivax")
	FOnOblivaxFainted OnFainted;

	UPROPERTY(BlueprintAssignable, Category = "Oblivax")
	FOnAiHealthNotification OnArise;

	UPROPERTY(BlueprintAssignable, Category = "Oblivax")
	FOnAiHealthNotification OnAriseStart;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax|Materials")
	TObjectPtr<UMaterialInstanceDynamic> EyesMaterialInstance = nullptr;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax|Materials")
	TObjectPtr<UMaterialInstanceDynamic> LODMaterialInstance = nullptr;

protected:
	// Lying still on the floor long enough starts the arise timer.
	void WaitToArise(float DeltaTime);
	// The blend towards the standing pose and the start of the get-up montage.
	void BlendArise(float DeltaTime);
	void OnAriseMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	// The robot stands again: physics off, collision back, the arise timer cleared.
	void EndFaintPose();
	// The mesh and the capsule, and the capsule's place relative to the mesh.
	void CacheCapsule();

	TWeakObjectPtr<USkeletalMeshComponent> OwnerMesh;
	TWeakObjectPtr<UCapsuleComponent> OwnerCapsule;
	FTransform CapsuleToMesh = FTransform::Identity;
	bool bDeactivationBroadcast = false;

	bool bArising = false;
	bool bAriseAnimationStarted = false;
	float AriseElapsed = 0.f;
	float LyingStillTime = 0.f;
	float LyingStillTimeNeeded = 1.f;
	FTimerHandle AriseTimerHandle;
	TObjectPtr<UAnimMontage> AriseMontage = nullptr;
	FOnMontageEnded AriseMontageEndedDelegate;
	// The capsule's world transform to blend to.
	FTransform AriseTargetTransform = FTransform::Identity;
	bool bRestoreControlRotation = false;
	bool bDamageReported = false;
	bool bInPostFaintState = false;
	FTimerHandle ExtraTimer;
};
