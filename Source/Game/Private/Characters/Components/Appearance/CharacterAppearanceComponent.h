#pragma once

// UCharacterAppearanceComponent: assembles a character from its appearance data. It finds the
// owner's part meshes by component tag (main body, lower body, head, hair, hat, add-on, beard,
// face wear), chooses the body, head and hair assets (fixed, drawn from a set, from a table row,
// copied from another character or from the player's skin choice), sets the meshes, links the
// parts' poses, sets morph targets and the body-type scale. While it runs it forces the finest
// level of detail during cutscenes and dialogues, switches head and beard to cheaper settings
// when the camera is far, and re-links the parts' poses around a ragdoll.

#include "CoreMinimal.h"
#include "Characters/Components/Appearance/AppearanceEnums.h"
#include "Characters/Components/Health/AiHealthTypes.h"
#include "Components/ActorComponent.h"
#include "Characters/Components/Appearance/HairBeardCaps.h"
#include "Core/Settings/GameOption.h"
#include "Engine/DataTable.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CharacterAppearanceComponent.generated.h"

class AActor;
class APlayerController;
class UAnimInstance;
class UCharacterAppearanceSettings;
class UCharacterDataAsset;
class UCharacterSetDataAsset;
class UCutsceneManager;
class UDialoguePlayerComponent;
class UMaterialInstance;
class UMaterialInterface;
class UMaterialInstanceDynamic;
class UMeshComponent;
class USkeletalMesh;
class USkeletalMeshComponent;
class USkinnedMeshComponent;

DECLARE_LOG_CATEGORY_EXTERN(LogCharacterAppearance, Log, All);

DECLARE_DYNAMIC_MULTICAST_DELEGATE(AppearanceDelegate);

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UCharacterAppearanceComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCharacterAppearanceComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Choosing and applying ----

	// Chooses the data (from the set when bLoadDataFromProperty) and applies every part.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void RefreshSetup(bool bLoadDataFromProperty);

	// The choosing step of RefreshSetup alone.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void LoadDataFromSet();

	// Draws body, hair and head from the set's lists.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void RandomizeData();

	// Puts back the settings' reset assets, then RefreshSetup(true).
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void ResetCharacterData();

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void CopyAppearanceFromAnotherCharacter(AActor* Character);

	// Authoring aid: fills a data asset's material list from its mesh ("BaseSkeletal",
	// "LowerBody", "Hat", "Addon" or "FaceWear").
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void FillMaterials(FName MeshComponentName);

	// The slot's component, or none.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Appearance")
	UMeshComponent* GetMeshOfType(EMeshType MeshType) const;

	// The first row of the settings' caps table whose mesh name contains Mesh's name (ignoring
	// case); the rows' meshes are loaded on the way.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	bool FindHairOrBeardCap(USkeletalMesh* Mesh, FHairBeardCaps& FoundStruct) const;

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void ShouldOptimizeHead(bool bOptimize) { bOptimizeHead = bOptimize; }

	// ---- Ragdoll pose links ----

	UFUNCTION()
	void RefreshMeshAttachmentOnRagdollStart();

	UFUNCTION()
	void RefreshMeshAttachmentOnReturnFromRagdoll(FBeforeRagdollCollisionData DataBeforeRagdoll);

	// ---- Native operations ----

	// Finds the slots again and re-applies.
	void InitMeshComponents();
	// The skeletal mesh assets of Base, LowerBody, Head, Hair, Hat, Beard and FaceWear, in this
	// order, skipping empty slots and slots without a mesh.
	TArray<USkeletalMesh*> GetAllMeshComponents() const;
	// Takes the mesh off every part component in that order but the first (once the parts were
	// merged into the first one).
	void ClearPartMeshes();

	bool IsCutscenePlaying() const { return bCutscenePlaying; }
	bool IsDialoguePlaying() const { return bDialoguePlaying; }

	// ---- Engine overrides ----

	void OnRegister() override;
	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- Properties ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterSetDataAsset> CharacterDataSet;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> BodyDataAsset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> HeadDataAsset;

	// Hair, beard, hat, add-on and face-wear data.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> HairDataAsset;

	UPROPERTY(BlueprintAssignable, Category = "Appearance")
	AppearanceDelegate OnSkinTextureMissing;

	UPROPERTY(BlueprintAssignable, Category = "Appearance")
	AppearanceDelegate OnMaterialLODSlotMissing;

	// The main mesh keeps scale 1 whatever the body type.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Cutscene")
	bool bCutsceneIgnoreBodyType = false;

	// Force LOD 0 of the parts while a cutscene or dialogue plays.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Cutscene")
	bool bCutsceneForceLOD0 = false;

	// Also follow dialogue start and end.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Cutscene")
	bool bDialogueForceLOD0 = false;

	// With bCutsceneForceLOD0 the owner is activated only by hand.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Cutscene")
	bool bDisableOptimizationWithForceLOD0 = true;

	// At registration take the assets from the row's set (drawing when it is random) and write
	// them back into the row.
	UPROPERTY(EditAnywhere, Category = "DataTable")
	bool bGetSetDataTableAppearance = false;

	// Rows FAppearanceParameters.
	UPROPERTY(EditAnywhere, Category = "DataTable")
	FDataTableRowHandle RowToSelectFromDataTable;

	UPROPERTY(EditAnywhere, Category = "Copy")
	bool bShouldCopyAppearanceFromAnotherCharacterOnLevel = false;

	UPROPERTY(EditAnywhere, Category = "Copy")
	TObjectPtr<AActor> CharacterToCopyAppearanceFrom;

	UPROPERTY(EditAnywhere, Category = "Skin")
	bool bUseSkinBasedOnUserSettings = false;

	// Only EGameOption::DravikSkin acts.
	UPROPERTY(EditAnywhere, Category = "Skin")
	EGameOption SkinGameOption = EGameOption::None;

	// Rows FAppearanceSkin.
	UPROPERTY(EditAnywhere, Category = "Skin")
	TSoftObjectPtr<UDataTable> SkinsDataTable;

protected:
	// Draws and records the numbers, sets the meshes, refreshes and writes the table row.
	UFUNCTION()
	void Randomize();

private:
	UFUNCTION()
	void OnCutsceneStateChange(bool bIsPlaying);

	UFUNCTION()
	void OnDataTableAppearanceChange();

	void OnDialogueStateChanged(bool bIsPlaying);

	void SetMeshComponents(UMeshComponent* InMeshComponents[8]);
	void LoadRolledDataFromSet();
	void ApplyDataTableRow(bool bLoadFromSet);
	void SaveAppearanceToDataTable();
	void RefreshAppearanceBasedOnUserSettings();
	// Whether registration and begin play may apply the skin: the skins table must be in memory.
	bool CanApplySkinWithoutLoading() const;

	// Each part: its mesh, then its material step.
	void ApplyBody();
	void ApplyLowerBody();
	void ApplyHead();
	void ApplyHair();
	void ApplyBeard();
	// The material steps of body, lower body, head, hair and beard: dynamic instances carrying the
	// data assets' values.
	void ApplyBodyMaterials();
	void ApplyLowerBodyMaterials();
	void ApplyHeadMaterials();
	void ApplyHairMaterials();
	void ApplyBeardMaterials();
	void ApplyBodySkin(USkeletalMeshComponent* Part, const USkeletalMesh* Mesh, const TArray<TObjectPtr<UMaterialInstance>>& Materials);
	void ApplyHeadSkin(UMaterialInstanceDynamic* Skin, UMaterialInterface* SlotMaterial);
	void ApplyEyes(USkeletalMeshComponent* Head, int32 SlotIndex, UMaterialInterface* SlotMaterial);

	// Swaps the instance's base-colour texture for the skin colour's version.
	void SkinTextures(UMaterialInstanceDynamic* Instance);
	// The head material variant for the features of the character and the slot's level of detail.
	UMaterialInstance* FindHeadMaterialVariant(FName SlotName);
	void ApplyFacePaint(UMaterialInstanceDynamic* Instance) const;

	void ApplyMorphTargets();
	void ApplyBodyScale();
	void ApplyForcedLOD();
	void OptimizeHeadByDistance();
	void SetPartOptimized(USkeletalMeshComponent* Part, bool bFar, USkinnedMeshComponent* Leader, TSubclassOf<UAnimInstance> AnimClass);

	USkeletalMeshComponent* GetSkeletalSlot(EMeshType MeshType) const;
	static const UCharacterAppearanceSettings* GetSettings();

	// Run the head optimisation by distance every tick.
	UPROPERTY(EditAnywhere, Category = "Optimization")
	bool bOptimizeHead = false;

	// Distance from the camera beyond which head and beard count as far.
	UPROPERTY(EditAnywhere, Category = "Optimization")
	float DistanceToOptimizePostProcesses = 2500.0f;

	// Given to the head when it comes near.
	UPROPERTY(EditAnywhere, Category = "Optimization")
	TSubclassOf<UAnimInstance> HeadAnimInstanceClass;

	// Given to the beard when it comes near.
	UPROPERTY(EditAnywhere, Category = "Optimization")
	TSubclassOf<UAnimInstance> BeardAnimInstanceClass;

	// A random set takes the stored numbers instead of drawing.
	UPROPERTY(EditAnywhere, Category = "Random")
	bool bUsePredefinedRandom = false;

	UPROPERTY(EditAnywhere, Category = "Random")
	int32 RandomlyRolledBodyDataAssetNumber = -1;

	UPROPERTY(EditAnywhere, Category = "Random")
	int32 RandomlyRolledHeadDataAssetNumber = -1;

	UPROPERTY(EditAnywhere, Category = "Random")
	int32 RandomlyRolledHairDataAssetNumber = -1;

	// Object name of the set the numbers were drawn from.
	UPROPERTY(EditAnywhere, Category = "Random")
	FName RandomlyRolledCharacterDataAssetName;

	// ---- Runtime state ----

	// Indexed by EMeshType; skeletal mesh components but the add-on's static mesh component.
	TWeakObjectPtr<UMeshComponent> MeshComponents[8];
	TWeakObjectPtr<APlayerController> PlayerController;
	TWeakObjectPtr<UCutsceneManager> BoundCutsceneManager;
	TWeakObjectPtr<UDialoguePlayerComponent> BoundDialoguePlayer;

	// Used by the head material step.
	static constexpr uint8 LodDigitBase = 48;
	static constexpr uint8 ScarParameterCount = 8;

	bool bCutscenePlaying = false;
	bool bDialoguePlaying = false;
	bool bHeadFar = false;
	bool bHeadFarChanged = false;
	float OptimizeDistanceSquared = 0.0f;
};
