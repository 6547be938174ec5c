#pragma once

// UBloodSpatterComponent: blood on the world around a character. Hits spray a decal on what lies
// behind the body (a deviated trace along the shot); other systems ask for a splatter by hand;
// a dying body can burst: its mesh turns into the exploded mesh, particles follow its bones one a
// tick, limbs tear off, blood decals are thrown around and fade, and hostile humanoids standing
// close get bloody.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/ActorComponent.h"
#include "Engine/DataTable.h"
#include "Templates/Function.h"
#include "TimerManager.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "WorldCollision.h"

#include "BloodSpatterComponent.generated.h"

class APawn;
class UCurveFloat;
class UDecalComponent;
class UMaterialInstance;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UNiagaraSystem;
class USkeletalMesh;
struct FHitResult;

// One particle group of the explosion: a system spawned on each attachment of the main mesh.
USTRUCT(BlueprintType)
struct FBloodyExplosionParticlesData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UNiagaraSystem> ParticleSystem = nullptr;

	// Bones or sockets of the main mesh.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TArray<FName> ParticleSystemAttachments;

	// Spawn with the attachment's world rotation instead of none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	bool bUseBoneRotation = false;
};

USTRUCT(BlueprintType)
struct FBloodyExplosionVisualsData
{
	GENERATED_BODY()

	// Overlay of the exploded body.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> BloodyOverlay = nullptr;

	// Overlay of hostile humanoids the blood reaches.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> NeighboringBloodyOverlay = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TArray<TObjectPtr<UMaterialInterface>> ExplosionBloodDecals;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	int32 BloodyExplosionMaxDecalsTracesPerFrame = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	int32 BloodyExplosionGroundDecalsCount = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float BloodyExplosionDecalScaleMin = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float BloodyExplosionDecalScaleMax = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FName BloodyExplosionDecalTraceStartBoneName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FName DecalDynamicTextureParameterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float DynamicTextureParameterMin = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float DynamicTextureParameterMax = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float DecalLifeTimeMin = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float DecalLifeTimeMax = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float DecalFadeoutTimeBetweenUpdates = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UCurveFloat> DecalFadeoutCurve = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FName BloodyExplosionDecalOpacityParameterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float DecalDrawDirShrink = 0.f;
};

USTRUCT(BlueprintType)
struct FBloodyExplosionPhysicConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float BloodyExplosionRadius = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	int32 BloodyExplosionTearVectorForce = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	int32 BloodyExplosionRandomVectorForce = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FName SourceBoneToDismember;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FName BloodyExplosionColisionProfileName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TArray<FName> BonesToDismember;

	// Seconds from the burst to the tearing off (0: limbs never break).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float TimeToAccelerateBones = 0.f;
};

// An explosion decal being faded.
USTRUCT(BlueprintType)
struct FExplosionDecalsData
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UMaterialInstanceDynamic> SpawnedDecalMaterial = nullptr;

	TWeakObjectPtr<UDecalComponent> Decal;
	float FadeDuration = 0.f;
	float StartOpacity = 0.f;
};

// Row named after the body mesh asset the exploded mesh replaces.
USTRUCT(BlueprintType)
struct FExplodedMeshData : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TSoftObjectPtr<USkeletalMesh> ExplodedMesh;
};

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UBloodSpatterComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBloodSpatterComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// A splatter on the surface at HitLocation, as if shot along -HitNormal.
	UFUNCTION(BlueprintCallable, Category = "Blood")
	void ManualSpawnSplatter(FVector HitLocation, FVector HitNormal);

	// Bursts the body; nothing without a main mesh or an exploded mesh.
	UFUNCTION(BlueprintCallable, Category = "Blood")
	void BloodyExplosion();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	bool bUseBloodSpatters = true;

	// One is picked at random per splatter.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TArray<TObjectPtr<UMaterialInterface>> BloodDecals;

	// Percent.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float ChanceToSpawn = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float Range = 1000.f;

	// Seconds every decal of this component lives.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float LifeTime = 30.f;

	// Degrees of pitch and yaw.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float MaxDeviation = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	bool bRotateBloodDecals = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float SpatterScale = 1.0f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Blood")
	TArray<TObjectPtr<UDecalComponent>> SpawnedDecals;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FBloodyExplosionParticlesData ParticleSystemsOnBody;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FBloodyExplosionParticlesData ParticleSystemsOnTearOffPlace;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FBloodyExplosionParticlesData ParticleSystemsOnLimbs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FBloodyExplosionVisualsData ExplosionVisualData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FBloodyExplosionPhysicConfig ExplosionPhysicsConfig;

	// Rows of FExplodedMeshData.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UDataTable> ExplodedMeshesDataTable = nullptr;

	// Hits on these bones make no splatter.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TArray<FName> ExcludedBones;

protected:
	UFUNCTION()
	virtual void DamageReceived(const FDamageInfo& DamageInfo);

private:
	void SpawnSplatterDecal(const FTraceHandle& TraceHandle, FTraceDatum& TraceData);

	void StartExplosionSequence();
	// The three particle groups in order, one attachment a tick.
	void SpawnExplosionParticles(int32 GroupIndex, int32 AttachmentIndex);
	void Dismember();
	void SpawnExplosionGroundDecals(int32 Count, FVector Origin);
	void TraceExplosionGroundDecals(const FVector& Origin, int32 Count);
	void OnExplosionDecalTraceDone(const FTraceHandle& TraceHandle, FTraceDatum& TraceData);
	void ApplyNeighbourBloodyOverlay(APawn* Pawn);
	void SpawnExplosionGroundDecal(const FHitResult& Hit, const FTraceDatum& TraceData);
	void FadeExplosionDecals();

	const FBloodyExplosionParticlesData* GetParticleGroup(int32 GroupIndex) const;
	// Step runs on the world's next tick while this component still exists.
	FTimerHandle OnNextTick(TFunction<void(UBloodSpatterComponent&)>&& Step);

	UPROPERTY()
	TArray<FExplosionDecalsData> SpawnedExplosionDecalsData;

	UPROPERTY()
	TObjectPtr<USkeletalMesh> ExplodedMesh = nullptr;

	FVector DecalSize = FVector(10.0, 60.0, 60.0);
	FTraceDelegate SplatterTraceDelegate;
	FTraceHandle SplatterTraceHandle;
	FTraceDelegate ExplosionDecalTraceDelegate;
	TArray<float> DecalScales;
	float ExplosionFadeElapsed = 0.f;
	FTimerHandle DismemberTimer;
	FTimerHandle DecalFadeTimer;
	// The explosion's next-tick steps (particles, decal waves).
	FTimerHandle ExplosionStepTimer;
};
