#pragma once

// UFrozenDeathStrategy: a pawn killed by a freezing damage type turns to ice. Its parts merge into
// one mesh under an ice overlay, a freezing effect plays, and the pawn halts part-way through a
// freezing montage (or slows to a halt) while an invisible statue in the same pose waits in its
// place to break. A pawn in the air, fainted or getting up breaks on the next frame instead.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "Templates/SubclassOf.h"

#include "FrozenDeathStrategy.generated.h"

class AFrozenActor;
class UAiHealthComponent;
class UALSComponent;
class UAnimMontage;
class UCurveFloat;
class UDamageType;
class UGeometryCollection;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UNiagaraComponent;
class UNiagaraSystem;
class USkeletalMeshComponent;

// A freezing montage and the statue in the pose it reaches.
USTRUCT(BlueprintType)
struct FFreezeMontageAndRest
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Freeze")
	TObjectPtr<UAnimMontage> Montage = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Freeze")
	TObjectPtr<UGeometryCollection> RestCollection = nullptr;
};

USTRUCT(BlueprintType)
struct FFreezeVisualElements
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Freeze")
	TArray<FFreezeMontageAndRest> Collection;
};

UCLASS(Blueprintable)
class UFrozenDeathStrategy : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	UFrozenDeathStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo) override;
	void StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo) override;
	// Runs on the world's frame time, whatever it is handed.
	void TickStrategy(float DeltaTime) override;

	// Seconds from the start to the halt; a played montage replaces it on the instance.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	float FreezingDuration = 1.f;

	// Shapes the slowdown (0..1 in and out).
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	TObjectPtr<UCurveFloat> FreezingCurve = nullptr;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	TArray<FFreezeMontageAndRest> DefaultFreezingMontages;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	TMap<TSoftClassPtr<APawn>, FFreezeVisualElements> CustomMontagesForAIType;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	TSoftClassPtr<AFrozenActor> FrozenActorClass;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	TSoftObjectPtr<UNiagaraSystem> FreezingNiagaraEffect;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	TSoftObjectPtr<UMaterialInterface> FreezingOverlayMaterial;

	// The overlay's scalar that the freeze drives.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	FName IceParameterName = FName(TEXT("Ice"));

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	float MaterialFreezingEffectSpeed = 1.f;

	// Share of the montage after which the pawn halts.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze", meta = (ClampMin = "0", ClampMax = "1"))
	float PercentageOfMontageToPlay = 0.75f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	FName FrozenCollisionProfileName = FName(TEXT("BlockAll"));

	// The damage type (a game damage type) that freezes.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Freeze")
	TSubclassOf<UDamageType> FrozenDamageType;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Freeze")
	TObjectPtr<UMaterialInstanceDynamic> OverlayDynamicMaterial = nullptr;

	bool IsMontageMode() const { return bMontageMode; }
	bool IsFreezingDone() const { return bFreezingDone; }
	uint8 GetFreezePhase() const { return FreezePhase; }
	UGeometryCollection* GetSelectedRestCollection() const { return SelectedRestCollection; }

protected:
	void PlayFreezingMontage();
	void SpawnFrozenActor();

	bool bFreezingDone = false;
	float FreezeElapsedTime = 0.f;
	bool bMontageMode = false;
	// 0 before the start, 1 the statue comes on the next tick, 2 freezing.
	uint8 FreezePhase = 0;

	UPROPERTY()
	TObjectPtr<AActor> FreezeDamageCauser = nullptr;

	UPROPERTY()
	TObjectPtr<APawn> Pawn = nullptr;

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent = nullptr;

	UPROPERTY()
	TObjectPtr<UALSComponent> ALSComponent = nullptr;

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> MainMesh = nullptr;

	UPROPERTY()
	TObjectPtr<UNiagaraComponent> FreezingEffectComponent = nullptr;

	UPROPERTY()
	TObjectPtr<UGeometryCollection> SelectedRestCollection = nullptr;
};
