/*
 * Builds the actors and in-memory assets that the appearance tests run on, so no content has to be
 * loaded from disk. The actor constructors create their meshes first and the appearance component
 * last, differing in which meshes exist, how they are tagged and what they hang from. The asset
 * factory makes one skeleton shared by its skeletal meshes, then works upwards: material instances
 * go into meshes, meshes into data assets, and data assets into sets. These objects share one
 * outer, which is also the scope in which their names are kept unique.
 */
#include "AppearanceTestTypes.h"

#include "Animation/Skeleton.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Characters/Components/Appearance/CharacterSetDataAsset.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Materials/MaterialInstanceConstant.h"
#include "UObject/PropertyPathHelpers.h"

namespace
{
// Call this from an actor's constructor only, since default subobjects cannot be created later. A
// null Tag leaves the part untagged. A null Parent leaves it unattached, for a mesh that becomes
// the root or is attached once its parent exists.
USkeletalMeshComponent* MakePart(AActor* Owner, USceneComponent* Parent, const TCHAR* Name, const TCHAR* Tag)
{
	USkeletalMeshComponent* Part = Owner->CreateDefaultSubobject<USkeletalMeshComponent>(Name);
	if (Tag)
	{
		Part->ComponentTags.Add(FName(Tag));
	}
	if (Parent)
	{
		Part->SetupAttachment(Parent);
	}
	return Part;
}

// Writes the list straight into the memory of the named property. The cast is not checked at run
// time, so Field must name an array of data asset pointers; a path that does not resolve leaves
// the set unchanged.
void SetDataList(UCharacterSetDataAsset* Set, const TCHAR* Field, const TArray<UCharacterDataAsset*>& List)
{
	PropertyPathHelpers::FResolvedPropertyPath Resolved;
	if (PropertyPathHelpers::ResolvePropertyPath(Set->GetClass(), Set, Field, Resolved))
	{
		*static_cast<TArray<UCharacterDataAsset*>*>(Resolved.ValuePtr) = List;
	}
}
} // namespace

AAppearanceTestGameMode::AAppearanceTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The world spawns its game state from this class, and the cutscene tests look for the manager
	// on that game state.
	GameStateClass = AMyGameState::StaticClass();
}

AAppearanceTestCharacter::AAppearanceTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The body comes first because it becomes the root and the other skeletal parts attach to it.
	Body = MakePart(this, nullptr, TEXT("Body"), TEXT("MainMesh"));
	RootComponent = Body;
	Bottom = MakePart(this, Body, TEXT("Bottom"), TEXT("Bottom"));
	HeadMesh = MakePart(this, Body, TEXT("HeadMesh"), TEXT("Head"));
	HairMesh = MakePart(this, Body, TEXT("HairMesh"), TEXT("Hair"));
	HatMesh = MakePart(this, Body, TEXT("HatMesh"), TEXT("Hat"));
	BeardMesh = MakePart(this, Body, TEXT("BeardMesh"), TEXT("Beard"));
	FaceWearMesh = MakePart(this, Body, TEXT("FaceWearMesh"), TEXT("FaceWear"));
	AddonMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("AddonMesh"));
	AddonMesh->ComponentTags.Add(FName(TEXT("Addon")));
	// Hanging from the head makes the add-on a grandchild of the body, so code that walks only the
	// body's direct children does not meet it.
	AddonMesh->SetupAttachment(HeadMesh);
	Appearance = CreateDefaultSubobject<UCharacterAppearanceComponent>(TEXT("Appearance"));
}

AAppearanceTestUntaggedCharacter::AAppearanceTestUntaggedCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	// The jacket is created before the body so that it comes first among the skeletal meshes,
	// although it hangs below the body. That order is the purpose of this actor, so its attachment
	// has to wait until the body exists.
	Jacket = MakePart(this, nullptr, TEXT("Jacket"), nullptr);
	Body = MakePart(this, Root, TEXT("Body"), nullptr);
	Jacket->SetupAttachment(Body);
	Appearance = CreateDefaultSubobject<UCharacterAppearanceComponent>(TEXT("Appearance"));
}

AAppearanceTestProp::AAppearanceTestProp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AddonMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("AddonMesh"));
	AddonMesh->ComponentTags.Add(FName(TEXT("Addon")));
	RootComponent = AddonMesh;
	Appearance = CreateDefaultSubobject<UCharacterAppearanceComponent>(TEXT("Appearance"));
}

// Parents are given by index, so a bone must be added after its parent: pelvis names 0 (root) and
// head names 1 (pelvis). Offsets are relative to the parent, which puts the head at 95 + 70 = 165
// above the root.
FAppearanceTestAssets::FAppearanceTestAssets()
{
	Keeper.Reset(NewObject<UObject>(GetTransientPackage(), UObject::StaticClass()));
	Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("pelvis"), 0, FTransform(FVector(0.0, 0.0, 95.0)));
	Bones.AddRawBone(TEXT("head"), 1, FTransform(FVector(0.0, 0.0, 70.0)));
}

// The order of SlotNames is the order of the material indices. MakeMesh("Body_Base", {Skin,
// Cloth}) gives index 0 the instance Body_Base_Skin and index 1 Body_Base_Cloth. Without slot
// names the mesh has no materials.
USkeletalMesh* FAppearanceTestAssets::MakeMesh(const TCHAR* Name, const TArray<FName>& SlotNames, const TArray<FName>& MorphTargets) const
{
	// A name made twice gets a number: only the first of a name carries it exactly.
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Keeper.Get(), USkeletalMesh::StaticClass(), UniqueName<USkeletalMesh>(Name));
	Mesh->SetSkeleton(Skeleton.Get());
	TArray<FSkeletalMaterial> Materials;
	for (const FName& SlotName : SlotNames)
	{
		Materials.Add(FSkeletalMaterial(MakeMaterialInstance(*(FString(Name) + TEXT("_") + SlotName.ToString())), SlotName));
	}
	Mesh->SetMaterials(Materials);
	Mesh->MorphTargetNames = MorphTargets;
	return Mesh;
}

// Slots follow the order of Materials and get no names here, unlike those of the skeletal meshes.
UStaticMesh* FAppearanceTestAssets::MakeStaticMesh(const TCHAR* Name, const TArray<UMaterialInterface*>& Materials) const
{
	UStaticMesh* Mesh = NewObject<UStaticMesh>(Keeper.Get(), UStaticMesh::StaticClass(), UniqueName<UStaticMesh>(Name));
	TArray<FStaticMaterial> Slots;
	for (UMaterialInterface* Material : Materials)
	{
		Slots.Add(FStaticMaterial(Material));
	}
	Mesh->SetStaticMaterials(Slots);
	return Mesh;
}

UMaterialInstanceConstant* FAppearanceTestAssets::MakeMaterialInstance(const TCHAR* Name) const
{
	return NewObject<UMaterialInstanceConstant>(Keeper.Get(), UMaterialInstanceConstant::StaticClass(), UniqueName<UMaterialInstanceConstant>(Name));
}

UCharacterDataAsset* FAppearanceTestAssets::MakeData(const TCHAR* Name) const
{
	return NewObject<UCharacterDataAsset>(Keeper.Get(), UCharacterDataAsset::StaticClass(), UniqueName<UCharacterDataAsset>(Name));
}

// For the name Body this makes the meshes Body_Base and Body_Legs. The legs have no material
// slots.
UCharacterDataAsset* FAppearanceTestAssets::MakeBody(const TCHAR* Name) const
{
	UCharacterDataAsset* Data = MakeData(Name);
	Data->BaseSkeletal = MakeMesh(*(FString(Name) + TEXT("_Base")), {FName(TEXT("Skin")), FName(TEXT("Cloth"))});
	Data->LowerBody = MakeMesh(*(FString(Name) + TEXT("_Legs")));
	return Data;
}

UCharacterDataAsset* FAppearanceTestAssets::MakeHead(const TCHAR* Name) const
{
	UCharacterDataAsset* Data = MakeData(Name);
	// The prefix becomes part of the mesh name, so Anna gives SK_Head_Anna while the data asset
	// itself is named Anna.
	Data->Head = MakeMesh(*(FString(TEXT("SK_Head_")) + Name));
	return Data;
}

UCharacterDataAsset* FAppearanceTestAssets::MakeHair(const TCHAR* Name) const
{
	UCharacterDataAsset* Data = MakeData(Name);
	const FString Prefix(Name);
	Data->Hair = MakeMesh(*(Prefix + TEXT("_Hair")));
	Data->Hat = MakeMesh(*(Prefix + TEXT("_Hat")), {FName(TEXT("Felt")), FName(TEXT("Band"))});
	Data->Beard = MakeMesh(*(Prefix + TEXT("_Beard")));
	Data->FaceWear = MakeMesh(*(Prefix + TEXT("_Glasses")), {FName(TEXT("Lens"))});
	Data->Addon = MakeStaticMesh(*(Prefix + TEXT("_Earring")), {MakeMaterialInstance(*(Prefix + TEXT("_Gold")))});
	return Data;
}

// The random flag is left untouched here. The three fields are set by property path, so the
// strings must match the property names of the set.
UCharacterSetDataAsset* FAppearanceTestAssets::MakeFixedSet(const TCHAR* Name, UCharacterDataAsset* Body, UCharacterDataAsset* Head, UCharacterDataAsset* Hair) const
{
	UCharacterSetDataAsset* Set = NewObject<UCharacterSetDataAsset>(Keeper.Get(), UCharacterSetDataAsset::StaticClass(), UniqueName<UCharacterSetDataAsset>(Name));
	PropertyPathHelpers::SetPropertyValue(Set, TEXT("BodyData"), Body);
	PropertyPathHelpers::SetPropertyValue(Set, TEXT("HeadData"), Head);
	PropertyPathHelpers::SetPropertyValue(Set, TEXT("HairData"), Hair);
	return Set;
}

UCharacterSetDataAsset* FAppearanceTestAssets::MakeRandomSet(const TCHAR* Name, const TArray<UCharacterDataAsset*>& Bodies, const TArray<UCharacterDataAsset*>& Heads,
	const TArray<UCharacterDataAsset*>& Hairs) const
{
	UCharacterSetDataAsset* Set = NewObject<UCharacterSetDataAsset>(Keeper.Get(), UCharacterSetDataAsset::StaticClass(), UniqueName<UCharacterSetDataAsset>(Name));
	// The flag makes the set pick from the lists filled below, in place of the fixed fields that
	// MakeFixedSet fills.
	Set->bUseRandom = true;
	SetDataList(Set, TEXT("RandomBodyData"), Bodies);
	SetDataList(Set, TEXT("RandomHeadData"), Heads);
	SetDataList(Set, TEXT("RandomHairData"), Hairs);
	return Set;
}
