#pragma once

// UBloodOnBodyComponent: wounds painted on a character's own materials. The body first gets its
// shot materials (once); every hit then writes a position in the mesh's reference pose and a
// radius into the next numbered wound parameters of each slot's dynamic instance.

#include "CoreMinimal.h"
#include "Characters/Components/Health/CustomComponentInterface.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/ActorComponent.h"
#include "Engine/DataTable.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BloodOnBodyComponent.generated.h"

class APawn;
class UMaterialInstance;
class UMaterialInstanceDynamic;
class USkeletalMesh;
class USkeletalMeshComponent;

// The shot materials of one body mesh, for its material slots 0 to 15.
USTRUCT(BlueprintType)
struct FShotMaterialsInfo : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<USkeletalMesh> Mesh = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material1 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material2 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material3 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material4 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material5 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material6 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material7 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material8 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material9 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material10 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material11 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material12 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material13 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material14 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material15 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	TObjectPtr<UMaterialInstance> Material16 = nullptr;

	// Material(Slot + 1): the material of slot 0 to 15.
	UMaterialInstance* GetSlotMaterial(int32 Slot) const;
};

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UBloodOnBodyComponent : public UActorComponent, public ICustomComponentInterface
{
	GENERATED_BODY()

public:
	UBloodOnBodyComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;

	// Stem of the wound position parameters (Hit_Position0, Hit_Position1, ...).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FString HitPositionMaterialParameter = TEXT("Hit_Position");

	// Stem of the wound radius parameters.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FString HitRadiusMaterialParameter = TEXT("Hit_Radius");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	uint32 MaxPossibleWounds = 10;

	// After the last slot, start again at slot 0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	bool bCycleAfterReachingLimit = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	float BaseBloodRadiusSize = 20.f;

	// Use CustomShotMaterialsInfo instead of the shot-materials table.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	bool bOverrideShotMaterialsInfo = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Blood")
	FShotMaterialsInfo CustomShotMaterialsInfo;

private:
	UFUNCTION()
	void DamageReceived(const FDamageInfo& DamageInfo);

	UFUNCTION()
	void OnDeath(APawn* Pawn);

	// False while no shot materials are known for the body mesh.
	bool ApplyShotMaterials();
	const FShotMaterialsInfo* FindShotMaterials() const;

	TWeakObjectPtr<USkeletalMeshComponent> Mesh;
	TArray<TWeakObjectPtr<UMaterialInstanceDynamic>> WoundMaterials;
	int32 WoundIndex = 0;
	// The health component reports the death before the killing hit.
	bool bUseBoneOriginForNextWound = false;
	bool bShotMaterialsApplied = false;
};
