#pragma once

// UPlayerSkinComponent: dresses the player character in the skin chosen in the options. It swaps
// the meshes of the owner's tagged mesh components (tags from the appearance settings) for the
// skin's, picks the story variant the progression manager names, and switches the head between
// helmet and no helmet. The arms (first person) and the body with its head (third person) each
// have a component of their own, told apart by SkeletalMeshType.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Player/PlayerSkinTypes.h"

#include "PlayerSkinComponent.generated.h"

class USkeletalMeshComponent;

DECLARE_LOG_CATEGORY_EXTERN(LogPlayerSkin, Log, All);

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerSkinComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerSkinComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	ESkeletalMeshType SkeletalMeshType = ESkeletalMeshType::ThirdPerson;

	// Decides the head of later refreshes too.
	UPROPERTY(BlueprintReadOnly, Category = "Skin")
	bool bHelmetEnabled = true;

	// Applies the current skin (after the skin option changed, for example).
	UFUNCTION(BlueprintCallable, Category = "Skin")
	void RefreshPlayerSkin();

	// Puts the helmet head (or the one without) on the head-tagged component, whatever the mesh
	// type; a head that does not load changes nothing, the flag included.
	UFUNCTION(BlueprintCallable, Category = "Skin")
	void EnableHelmet(const bool bEnable);

	// The skin to use: the selected one among the rows offered, in its story variant.
	TOptional<FSingleCharacterSkin> GetCurrentSkinData() const;

	// Null for an empty reference or anything but a skeletal mesh.
	static USkeletalMesh* LoadSkeletalMesh(const TSoftObjectPtr<USkeletalMesh>& Mesh);

	void BeginPlay() override;

private:
	// The owner's first component with the tag, when it is a skeletal mesh component.
	USkeletalMeshComponent* FindTaggedMesh(FName Tag) const;
	// False when the mesh does not load.
	static bool ApplyMesh(USkeletalMeshComponent* Component, const TSoftObjectPtr<USkeletalMesh>& Mesh);
};
