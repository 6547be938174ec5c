/*
 * Dresses a character from three data assets for body, head and hair, chosen directly, by a set,
 * by a table row or by the player's skin setting. The owner's mesh components are first sorted
 * into eight slots by tag; the sources then fill the asset fields, and RefreshSetup turns those
 * into meshes, materials, morph targets and scale. Registration does this once and begin play
 * repeats it for the row and the skin. Cutscenes and dialogues force the detail level, and the
 * tick simplifies the head and beard at a distance.
 */
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Camera/PlayerCameraManager.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Appearance/AppearanceParameters.h"
#include "Characters/Components/Appearance/AppearanceSkin.h"
#include "Characters/Components/Appearance/CharacterAppearanceSettings.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Characters/Components/Appearance/CharacterSetDataAsset.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Materials/MaterialInstance.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY(LogCharacterAppearance);

namespace
{
const FName FatMorphName(TEXT("FatMorph"));

// A draw of the engine's default generator into n entries (n > 0).
int32 DrawAppearanceIndex(int32 Num)
{
	const float Fraction = FMath::FRand();
	// With 5 entries a draw of 0.5 gives index 2. The limit catches a draw of exactly 1, which
	// would give 5.
	return FMath::Min(int32(Fraction * float(Num)), Num - 1);
}

// Entry of a list drawn as the set's lists are: a length of 256 or more counts modulo 256.
UCharacterDataAsset* DrawAppearanceEntry(const TArray<UCharacterDataAsset*>& List, int32& OutIndex)
{
	// A list of 300 draws from its first 44 entries, and one of 256 draws nothing. When nothing is
	// drawn OutIndex keeps its value, which Randomize relies on.
	const int32 Num = List.Num() % 256;
	if (Num == 0)
	{
		return nullptr;
	}
	OutIndex = DrawAppearanceIndex(Num);
	return List[OutIndex];
}

// The morph target a beard or face wear carries for a head mesh: its name after the first 8 characters.
FName HeadShapeMorphName(const USkeletalMesh* HeadMesh)
{
	// A mesh named "SK_Head_Old" gives "Old". The asset names of heads and the morph names in
	// beards and face wear therefore have to match.
	return FName(*HeadMesh->GetName().RightChop(8));
}

// Slot i of the mesh gets entry i of the list, for every entry of the list (at most 255).
void SetSlotMaterials(UMeshComponent* Mesh, const TArray<TObjectPtr<UMaterialInstance>>& Materials)
{
	// Slots beyond the end of the list are not touched and keep the material they have.
	const int32 Count = FMath::Min(Materials.Num(), 255);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Mesh->SetMaterial(Index, Materials[Index]);
	}
}

// The slot materials that are material instances, in slot order (at most 255 slots).
void FillMaterialList(TArray<TObjectPtr<UMaterialInstance>>& OutList, const TArray<UMaterialInterface*>& SlotMaterials)
{
	// The old list is dropped first, so a missing mesh leaves it empty.
	OutList.Reset();
	const int32 Count = FMath::Min(SlotMaterials.Num(), 255);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (UMaterialInstance* Instance = Cast<UMaterialInstance>(SlotMaterials[Index]))
		{
			OutList.Add(Instance);
		}
	}
}

TArray<UMaterialInterface*> SkeletalSlotMaterials(const USkeletalMesh* Mesh)
{
	TArray<UMaterialInterface*> Result;
	if (Mesh)
	{
		for (const FSkeletalMaterial& Material : Mesh->GetMaterials())
		{
			Result.Add(Material.MaterialInterface);
		}
	}
	return Result;
}

TArray<UMaterialInterface*> StaticSlotMaterials(const UStaticMesh* Mesh)
{
	TArray<UMaterialInterface*> Result;
	if (Mesh)
	{
		for (const FStaticMaterial& Material : Mesh->GetStaticMaterials())
		{
			Result.Add(Material.MaterialInterface);
		}
	}
	return Result;
}
} // namespace

UCharacterAppearanceComponent::UCharacterAppearanceComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The tick is needed for the head optimisation, and InitializeComponent, which prepares its
	// distance, is called only when asked for with the flag below.
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	bWantsInitializeComponent = true;
}

const UCharacterAppearanceSettings* UCharacterAppearanceComponent::GetSettings()
{
	// This is the class default object, shared by all users, hence the const pointer.
	return GetDefault<UCharacterAppearanceSettings>();
}

// ---- Slots ----

void UCharacterAppearanceComponent::InitMeshComponents()
{
	const UCharacterAppearanceSettings* Settings = GetSettings();
	AActor* Owner = GetOwner();
	if (!Settings || !Owner)
	{
		return;
	}
	const FMeshTags& Tags = Settings->MeshTags;
	TArray<USkeletalMeshComponent*> SkeletalMeshes;
	Owner->GetComponents<USkeletalMeshComponent>(SkeletalMeshes);
	// Without a skeletal mesh nothing is assigned at all, and the slots keep what they held.
	if (SkeletalMeshes.IsEmpty())
	{
		return;
	}
	// The first component carrying the tag wins; a missing tag gives null, which leaves the slot
	// empty.
	auto FindTagged = [&SkeletalMeshes](FName Tag) -> USkeletalMeshComponent*
	{
		for (USkeletalMeshComponent* Mesh : SkeletalMeshes)
		{
			if (Mesh->ComponentHasTag(Tag))
			{
				return Mesh;
			}
		}
		return nullptr;
	};

	UMeshComponent* Found[8] = {};
	USkeletalMeshComponent* Main = FindTagged(Tags.MainMeshTagName);
	if (!Main)
	{
		// The top of the first mesh's chain of skeletal mesh parents.
		Main = SkeletalMeshes[0];
		// Without a tagged main mesh the climb stops at the first parent that is not a skeletal
		// mesh component, so the topmost mesh of that chain takes the base slot.
		while (USkeletalMeshComponent* Parent = Cast<USkeletalMeshComponent>(Main->GetAttachParent()))
		{
			Main = Parent;
		}
	}
	Found[uint8(EMeshType::Base)] = Main;
	Found[uint8(EMeshType::LowerBody)] = FindTagged(Tags.BottomMeshTagName);
	Found[uint8(EMeshType::Head)] = FindTagged(Tags.HeadMeshTagName);
	Found[uint8(EMeshType::Hat)] = FindTagged(Tags.HatMeshTagName);
	Found[uint8(EMeshType::Hair)] = FindTagged(Tags.HairMeshTagName);
	Found[uint8(EMeshType::FaceWear)] = FindTagged(Tags.FaceWearMeshTagName);
	Found[uint8(EMeshType::Beard)] = FindTagged(Tags.BeardMeshTagName);
	TArray<UStaticMeshComponent*> StaticMeshes;
	Owner->GetComponents<UStaticMeshComponent>(StaticMeshes);
	for (UStaticMeshComponent* Mesh : StaticMeshes)
	{
		if (Mesh->ComponentHasTag(Tags.AddonMeshTagName))
		{
			Found[uint8(EMeshType::Addon)] = Mesh;
			break;
		}
	}
	SetMeshComponents(Found);
}

// Stores the slots, links the parts' poses and then dresses them. The array is indexed by
// EMeshType and must have 8 entries, null for an absent part.
void UCharacterAppearanceComponent::SetMeshComponents(UMeshComponent* InMeshComponents[8])
{
	for (int32 Index = 0; Index < 8; ++Index)
	{
		MeshComponents[Index] = InMeshComponents[Index];
	}
	USkeletalMeshComponent* Main = GetSkeletalSlot(EMeshType::Base);
	USkeletalMeshComponent* Head = GetSkeletalSlot(EMeshType::Head);
	// Parts with an animation of their own keep it; the others follow their leader's pose.
	auto Follow = [](USkeletalMeshComponent* Part, USkeletalMeshComponent* Leader)
	{
		// A follower copies its leader's pose instead of running its own animation, so a part with
		// an anim class is left out to keep that animation alive.
		if (Part && !Part->GetAnimClass())
		{
			Part->SetLeaderPoseComponent(Leader, true, false);
		}
	};
	if (Main)
	{
		Follow(GetSkeletalSlot(EMeshType::LowerBody), Main);
		Follow(Head, Main);
		if (Head)
		{
			// The beard follows the head and not the body, so that it moves with the face.
			Follow(GetSkeletalSlot(EMeshType::Beard), Head);
		}
	}
	if (USkeletalMeshComponent* FaceWear = GetSkeletalSlot(EMeshType::FaceWear))
	{
		// Face wear is released from any leader, as its pose is not taken from another part.
		FaceWear->SetLeaderPoseComponent(nullptr, true);
	}
	RefreshSetup(true);
}

UMeshComponent* UCharacterAppearanceComponent::GetMeshOfType(EMeshType MeshType) const
{
	const uint8 Index = uint8(MeshType);
	// An enum value outside the eight slots gives null instead of reading past the array.
	return Index < 8 ? MeshComponents[Index].Get() : nullptr;
}

USkeletalMeshComponent* UCharacterAppearanceComponent::GetSkeletalSlot(EMeshType MeshType) const
{
	return Cast<USkeletalMeshComponent>(GetMeshOfType(MeshType));
}

TArray<USkeletalMesh*> UCharacterAppearanceComponent::GetAllMeshComponents() const
{
	TArray<USkeletalMesh*> Result;
	// The add-on slot is left out because it holds a static mesh, which could not be returned
	// here.
	const EMeshType Order[] = {EMeshType::Base, EMeshType::LowerBody, EMeshType::Head, EMeshType::Hair, EMeshType::Hat, EMeshType::Beard, EMeshType::FaceWear};
	for (EMeshType Type : Order)
	{
		if (const USkeletalMeshComponent* Mesh = GetSkeletalSlot(Type))
		{
			if (USkeletalMesh* Asset = Mesh->GetSkeletalMeshAsset())
			{
				Result.Add(Asset);
			}
		}
	}
	return Result;
}

void UCharacterAppearanceComponent::ClearPartMeshes()
{
	const EMeshType Order[] = {EMeshType::Base, EMeshType::LowerBody, EMeshType::Head, EMeshType::Hair, EMeshType::Hat, EMeshType::Beard, EMeshType::FaceWear};
	bool bFirstKept = false;
	for (EMeshType Type : Order)
	{
		USkeletalMeshComponent* Part = GetSkeletalSlot(Type);
		if (Part == nullptr)
		{
			continue;
		}
		// The first slot that exists is kept, normally the base mesh. If the base slot is empty,
		// the lower body is the one that keeps its mesh.
		if (!bFirstKept)
		{
			bFirstKept = true;
			continue;
		}
		Part->SetSkeletalMesh(nullptr);
	}
}

// ---- Choosing the data ----

void UCharacterAppearanceComponent::LoadDataFromSet()
{
	if (!CharacterDataSet)
	{
		return;
	}
	// A fixed set names its three assets. A random one either repeats the recorded numbers or
	// draws anew on every load, so callers that must keep the current assets pass false to
	// RefreshSetup.
	if (!CharacterDataSet->bUseRandom)
	{
		BodyDataAsset = CharacterDataSet->GetBodyData();
		HeadDataAsset = CharacterDataSet->GetHeadData();
		HairDataAsset = CharacterDataSet->GetHairData();
	}
	else if (bUsePredefinedRandom)
	{
		LoadRolledDataFromSet();
	}
	else
	{
		RandomizeData();
	}
}

// Turns the stored numbers back into assets, so that reloading repeats the same choice. The
// numbers are positions in the set's lists: reordering a list changes what a saved character
// wears.
void UCharacterAppearanceComponent::LoadRolledDataFromSet()
{
	auto Take = [](const TArray<UCharacterDataAsset*>& List, int32 Number, TObjectPtr<UCharacterDataAsset>& Field)
	{
		// A number outside the list, such as one recorded before the list was shortened, leaves
		// the current asset in place.
		if (Number >= 0 && Number < List.Num())
		{
			Field = List[Number];
		}
	};
	Take(CharacterDataSet->GetRandomBodyData(), RandomlyRolledBodyDataAssetNumber, BodyDataAsset);
	Take(CharacterDataSet->GetRandomHeadData(), RandomlyRolledHeadDataAssetNumber, HeadDataAsset);
	Take(CharacterDataSet->GetRandomHairData(), RandomlyRolledHairDataAssetNumber, HairDataAsset);
}

// Draws three assets without recording their numbers; an empty list leaves its field alone. The
// order is body, hair, head, unlike in Randomize, so under a fixed random seed swapping the calls
// would change the outcome.
void UCharacterAppearanceComponent::RandomizeData()
{
	if (!CharacterDataSet)
	{
		return;
	}
	int32 Index = 0;
	if (UCharacterDataAsset* Body = DrawAppearanceEntry(CharacterDataSet->GetRandomBodyData(), Index))
	{
		BodyDataAsset = Body;
	}
	if (UCharacterDataAsset* Hair = DrawAppearanceEntry(CharacterDataSet->GetRandomHairData(), Index))
	{
		HairDataAsset = Hair;
	}
	if (UCharacterDataAsset* Head = DrawAppearanceEntry(CharacterDataSet->GetRandomHeadData(), Index))
	{
		HeadDataAsset = Head;
	}
}

void UCharacterAppearanceComponent::Randomize()
{
	if (CharacterDataSet && CharacterDataSet->bUseRandom)
	{
		bool bChanged = false;
		auto Draw = [&bChanged](const TArray<UCharacterDataAsset*>& List, int32& Number, TObjectPtr<UCharacterDataAsset>& Field)
		{
			// Starting from the old number means that an empty list changes neither the number nor
			// the field.
			int32 Index = Number;
			if (UCharacterDataAsset* Entry = DrawAppearanceEntry(List, Index))
			{
				Number = Index;
				// Compared before the field is overwritten; drawing the same entries again skips
				// the work on the meshes.
				bChanged |= Field != Entry;
				Field = Entry;
			}
		};
		Draw(CharacterDataSet->GetRandomBodyData(), RandomlyRolledBodyDataAssetNumber, BodyDataAsset);
		Draw(CharacterDataSet->GetRandomHeadData(), RandomlyRolledHeadDataAssetNumber, HeadDataAsset);
		Draw(CharacterDataSet->GetRandomHairData(), RandomlyRolledHairDataAssetNumber, HairDataAsset);
		// The numbers mean something only together with the set they were drawn from, so its name
		// is recorded beside them.
		RandomlyRolledCharacterDataAssetName = CharacterDataSet->GetFName();
		if (bChanged)
		{
			auto SetPart = [this](EMeshType Type, const UCharacterDataAsset* Data, USkeletalMesh* Mesh)
			{
				USkeletalMeshComponent* Slot = GetSkeletalSlot(Type);
				// A part is touched only when its data asset exists; an asset with no mesh for the
				// part clears the slot.
				if (Slot && Data)
				{
					Slot->SetSkeletalMesh(Mesh, true);
				}
			};
			const UCharacterDataAsset* Body = BodyDataAsset;
			const UCharacterDataAsset* Head = HeadDataAsset;
			const UCharacterDataAsset* Hair = HairDataAsset;
			SetPart(EMeshType::Base, Body, Body ? Body->BaseSkeletal.Get() : nullptr);
			SetPart(EMeshType::LowerBody, Body, Body ? Body->LowerBody.Get() : nullptr);
			SetPart(EMeshType::Head, Head, Head ? Head->Head.Get() : nullptr);
			SetPart(EMeshType::Beard, Hair, Hair ? Hair->Beard.Get() : nullptr);
			SetPart(EMeshType::Hair, Hair, Hair ? Hair->Hair.Get() : nullptr);
			if (UStaticMeshComponent* Addon = Cast<UStaticMeshComponent>(GetMeshOfType(EMeshType::Addon)); Addon && Hair)
			{
				Addon->SetStaticMesh(Hair->Addon);
			}
			SetPart(EMeshType::Hat, Hair, Hair ? Hair->Hat.Get() : nullptr);
			SetPart(EMeshType::FaceWear, Hair, Hair ? Hair->FaceWear.Get() : nullptr);
			RefreshSetup(true);
		}
	}
	if (RowToSelectFromDataTable.DataTable && !RowToSelectFromDataTable.RowName.IsNone())
	{
		SaveAppearanceToDataTable();
	}
}

// ---- Table rows ----

void UCharacterAppearanceComponent::ApplyDataTableRow(bool bLoadFromSet)
{
	const UDataTable* Table = RowToSelectFromDataTable.DataTable;
	const UScriptStruct* RowStruct = Table ? Table->GetRowStruct() : nullptr;
	// The row type is checked before the typed lookup. Structs derived from FAppearanceParameters
	// are accepted as well.
	if (!RowStruct || !RowStruct->IsChildOf(FAppearanceParameters::StaticStruct()) || RowToSelectFromDataTable.RowName.IsNone())
	{
		return;
	}
	const FAppearanceParameters* Row = Table->FindRow<FAppearanceParameters>(RowToSelectFromDataTable.RowName, TEXT("CharacterAppearanceComponent"), false);
	if (!Row)
	{
		return;
	}
	CharacterDataSet = Row->CharacterDataSet;
	// With a set to load from, the row's own body, head and hair are passed over and the set
	// decides. Otherwise the row's three assets are used as they stand.
	if (bLoadFromSet)
	{
		RefreshSetup(true);
		return;
	}
	BodyDataAsset = Row->BodyDataAsset;
	HeadDataAsset = Row->HeadDataAsset;
	HairDataAsset = Row->HairDataAsset;
	// Passing false keeps the assets just taken from the row; true would replace them with those
	// of the set.
	RefreshSetup(false);
}

void UCharacterAppearanceComponent::SaveAppearanceToDataTable()
{
	// The row handle holds its table as const, while adding a row has to change it.
	UDataTable* Table = const_cast<UDataTable*>(RowToSelectFromDataTable.DataTable.Get());
	// An incomplete character is not saved, so a good row is not overwritten with gaps.
	if (!BodyDataAsset || !HeadDataAsset || !HairDataAsset || !Table || RowToSelectFromDataTable.RowName.IsNone())
	{
		return;
	}
	FAppearanceParameters Row;
	Row.CharacterDataSet = CharacterDataSet;
	Row.BodyDataAsset = BodyDataAsset;
	Row.HeadDataAsset = HeadDataAsset;
	Row.HairDataAsset = HairDataAsset;
	// A row already stored under this name is replaced as a whole.
	Table->AddRow(RowToSelectFromDataTable.RowName, Row);
	if (UPackage* Package = Table->GetPackage())
	{
		// Marks the change as unsaved; the table is not written to disk here.
		Package->MarkPackageDirty();
	}
}

void UCharacterAppearanceComponent::OnDataTableAppearanceChange()
{
	// The change event does not say which row was edited, so any edit of the table applies this
	// character's row again.
	if (!RowToSelectFromDataTable.RowName.IsNone())
	{
		ApplyDataTableRow(false);
	}
}

// ---- The player's skin, copy and reset ----

bool UCharacterAppearanceComponent::CanApplySkinWithoutLoading() const
{
	// Get returns null for a table that is not in memory, so a true result means the refresh will
	// not have to wait for a load.
	return bUseSkinBasedOnUserSettings && SkinGameOption != EGameOption::None && Cast<UDataTable>(SkinsDataTable.Get()) != nullptr;
}

void UCharacterAppearanceComponent::RefreshAppearanceBasedOnUserSettings()
{
	const UMyGameUserSettings* UserSettings = UMyGameUserSettings::GetMyGameUserSettings();
	if (!UserSettings || SkinGameOption != EGameOption::DravikSkin)
	{
		return;
	}
	const int32 SkinIndex = UserSettings->GetDravikSelectedSkin();
	if (SkinIndex < 0)
	{
		return;
	}
	// Callers that skip CanApplySkinWithoutLoading may block here while the table loads.
	const UDataTable* Skins = Cast<UDataTable>(SkinsDataTable.IsValid() ? SkinsDataTable.Get() : SkinsDataTable.LoadSynchronous());
	// The row type must match exactly; unlike for appearance rows, a derived struct is refused.
	if (!Skins || Skins->GetRowStruct() != FAppearanceSkin::StaticStruct())
	{
		return;
	}
	const TArray<FName> RowNames = Skins->GetRowNames();
	// The setting is a position in the table's row order: 2 picks the third row. Moving rows
	// therefore changes the skin a saved setting stands for, and an index past the end changes
	// nothing.
	if (SkinIndex >= RowNames.Num())
	{
		return;
	}
	const FAppearanceSkin* Row = Skins->FindRow<FAppearanceSkin>(RowNames[SkinIndex], TEXT("CharacterAppearanceComponent"), false);
	if (Row && Row->CharacterDataSet)
	{
		CharacterDataSet = Row->CharacterDataSet;
		// The skin names only a set, so the assets have to be loaded from it.
		RefreshSetup(true);
	}
}

void UCharacterAppearanceComponent::CopyAppearanceFromAnotherCharacter(AActor* Character)
{
	const UCharacterAppearanceComponent* Other = Character ? Character->FindComponentByClass<UCharacterAppearanceComponent>() : nullptr;
	if (!Other)
	{
		return;
	}
	CharacterDataSet = Other->CharacterDataSet;
	BodyDataAsset = Other->BodyDataAsset;
	HeadDataAsset = Other->HeadDataAsset;
	HairDataAsset = Other->HairDataAsset;
	// Passing false keeps the copied assets. With a random set, true could draw different ones and
	// the two characters would no longer match.
	RefreshSetup(false);
}

void UCharacterAppearanceComponent::ResetCharacterData()
{
	if (const UCharacterAppearanceSettings* Settings = GetSettings())
	{
		BodyDataAsset = Settings->ResetDataAssets.ResetBodyDataAsset;
		HeadDataAsset = Settings->ResetDataAssets.ResetHeadDataAsset;
		HairDataAsset = Settings->ResetDataAssets.ResetHairDataAsset;
	}
	RefreshSetup(true);
}

// ---- Applying ----

void UCharacterAppearanceComponent::RefreshSetup(bool bLoadDataFromProperty)
{
	// Loading comes before the check below because it may fill in the assets that check asks for.
	if (bLoadDataFromProperty && CharacterDataSet)
	{
		LoadDataFromSet();
	}
	// Parts are applied only when all three assets are present; with one missing the character
	// keeps its present look apart from the scale.
	if (BodyDataAsset && HeadDataAsset && HairDataAsset)
	{
		ApplyBody();
		ApplyLowerBody();
		ApplyHead();
		ApplyHair();
		if (UStaticMeshComponent* Addon = Cast<UStaticMeshComponent>(GetMeshOfType(EMeshType::Addon)))
		{
			// A null add-on is assigned too, so that one from the previous asset does not remain.
			// The hat and the face wear below work the same way.
			Addon->SetStaticMesh(HairDataAsset->Addon);
			if (HairDataAsset->Addon)
			{
				SetSlotMaterials(Addon, HairDataAsset->AddonMaterials);
			}
		}
		if (USkeletalMeshComponent* Hat = GetSkeletalSlot(EMeshType::Hat))
		{
			Hat->SetSkeletalMesh(HairDataAsset->Hat, true);
			if (HairDataAsset->Hat)
			{
				SetSlotMaterials(Hat, HairDataAsset->HatMaterials);
			}
		}
		ApplyBeard();
		if (USkeletalMeshComponent* FaceWear = GetSkeletalSlot(EMeshType::FaceWear))
		{
			FaceWear->SetSkeletalMesh(HairDataAsset->FaceWear, true);
			if (HairDataAsset->FaceWear)
			{
				SetSlotMaterials(FaceWear, HairDataAsset->FaceWearMaterials);
			}
		}
		// Morph targets are looked up by name in the mesh being worn, so every mesh has to be in
		// place first.
		ApplyMorphTargets();
		// Which parts a character got, random ones above all, is what a level designer checks first.
		UE_LOG(LogCharacterAppearance, Display, TEXT("%s wears %s, %s and %s (set %s)"), GetOwner() ? *GetOwner()->GetName() : TEXT("None"),
			*BodyDataAsset->GetName(), *HeadDataAsset->GetName(), *HairDataAsset->GetName(), CharacterDataSet ? *CharacterDataSet->GetName() : TEXT("None"));
	}
	// The scale depends on the body asset alone and is therefore applied even when the head or
	// hair is missing.
	ApplyBodyScale();
}

void UCharacterAppearanceComponent::ApplyBody()
{
	USkeletalMeshComponent* Base = GetSkeletalSlot(EMeshType::Base);
	if (!Base || !BodyDataAsset)
	{
		return;
	}
	// A body asset without a base mesh keeps the current one, and its materials are still applied.
	if (BodyDataAsset->BaseSkeletal)
	{
		Base->SetSkeletalMesh(BodyDataAsset->BaseSkeletal, true);
	}
	ApplyBodyMaterials();
}

void UCharacterAppearanceComponent::ApplyLowerBody()
{
	USkeletalMeshComponent* LowerBody = GetSkeletalSlot(EMeshType::LowerBody);
	if (!LowerBody || !BodyDataAsset)
	{
		return;
	}
	// Unlike the base mesh, an absent lower body clears the slot, which suits bodies made in one
	// piece.
	LowerBody->SetSkeletalMesh(BodyDataAsset->LowerBody, true);
	ApplyLowerBodyMaterials();
}

void UCharacterAppearanceComponent::ApplyHead()
{
	USkeletalMeshComponent* Head = GetSkeletalSlot(EMeshType::Head);
	if (!Head || !HeadDataAsset)
	{
		return;
	}
	// As with the base mesh, a missing head leaves the old one on instead of a headless character.
	if (HeadDataAsset->Head)
	{
		Head->SetSkeletalMesh(HeadDataAsset->Head, true);
	}
	ApplyHeadMaterials();
}

void UCharacterAppearanceComponent::ApplyHair()
{
	USkeletalMeshComponent* Hair = GetSkeletalSlot(EMeshType::Hair);
	if (!Hair || !HairDataAsset)
	{
		return;
	}
	// The false keeps the current pose instead of starting it afresh, as it also does for the
	// beard.
	Hair->SetSkeletalMesh(HairDataAsset->Hair, false);
	ApplyHairMaterials();
}

void UCharacterAppearanceComponent::ApplyBeard()
{
	USkeletalMeshComponent* Beard = GetSkeletalSlot(EMeshType::Beard);
	if (!Beard || !HairDataAsset)
	{
		return;
	}
	Beard->SetSkeletalMesh(HairDataAsset->Beard, false);
	ApplyBeardMaterials();
}

void UCharacterAppearanceComponent::ApplyMorphTargets()
{
	if (!HeadDataAsset)
	{
		return;
	}
	// One weight goes to the body, the lower body, the head and the beard, so that their edges
	// keep meeting.
	const float Weight = HeadDataAsset->Fat;
	for (EMeshType Type : {EMeshType::Base, EMeshType::LowerBody, EMeshType::Head})
	{
		if (USkeletalMeshComponent* Part = GetSkeletalSlot(Type))
		{
			Part->SetMorphTarget(FatMorphName, Weight);
		}
	}
	const USkeletalMesh* HeadMesh = HeadDataAsset->Head;
	if (USkeletalMeshComponent* Beard = GetSkeletalSlot(EMeshType::Beard))
	{
		// The shape morph is named after the head, so changing heads would leave the former head's
		// morph at full weight beside the new one. Clearing also drops the fat morph, which is why
		// that is set after it.
		Beard->ClearMorphTargets();
		Beard->SetMorphTarget(FatMorphName, Weight);
		if (HeadMesh)
		{
			Beard->SetMorphTarget(HeadShapeMorphName(HeadMesh), 1.0f);
		}
	}
	USkeletalMeshComponent* FaceWear = GetSkeletalSlot(EMeshType::FaceWear);
	// Without a head mesh there is no shape name to apply, and the face wear keeps its morphs.
	if (FaceWear && HeadMesh)
	{
		FaceWear->ClearMorphTargets();
		FaceWear->SetMorphTarget(HeadShapeMorphName(HeadMesh), 1.0f);
	}
}

void UCharacterAppearanceComponent::ApplyBodyScale()
{
	const UCharacterAppearanceSettings* Settings = GetSettings();
	USkeletalMeshComponent* Base = GetSkeletalSlot(EMeshType::Base);
	if (!Settings || !Base || !BodyDataAsset)
	{
		return;
	}
	// The scale stays 1 when the body type is undefined, has no entry in the settings or is
	// ignored for cutscenes. It is always written, so a scale from an earlier body does not
	// linger.
	float Scale = 1.0f;
	if (!bCutsceneIgnoreBodyType && BodyDataAsset->BodyDataType != EBodyType::NotDefined)
	{
		if (const float* Entry = Settings->ScaleForBodyType.Map.Find(BodyDataAsset->BodyDataType))
		{
			Scale = *Entry;
		}
	}
	Base->SetRelativeScale3D(FVector(Scale));
}

// ---- Forced LOD ----

void UCharacterAppearanceComponent::ApplyForcedLOD()
{
	ApplyHead();
	ApplyBodyScale();
	// Both a running scene and this character's own flag are needed, so ending the scene returns
	// the parts to automatic detail.
	const bool bForced = (bCutscenePlaying || bDialoguePlaying) && bCutsceneForceLOD0;
	for (EMeshType Type : {EMeshType::Base, EMeshType::LowerBody, EMeshType::Head, EMeshType::Beard, EMeshType::FaceWear})
	{
		if (USkeletalMeshComponent* Part = GetSkeletalSlot(Type))
		{
			// The engine counts forced levels from 1: 1 means LOD 0, and 0 means no forcing.
			Part->SetForcedLOD(bForced ? 1 : 0);
		}
	}
}

void UCharacterAppearanceComponent::OnCutsceneStateChange(bool bIsPlaying)
{
	bCutscenePlaying = bIsPlaying;
	ApplyForcedLOD();
}

void UCharacterAppearanceComponent::OnDialogueStateChanged(bool bIsPlaying)
{
	const UDialoguePlayerComponent* DialoguePlayer = UGlobalFunctionLibrary::GetDialoguePlayerComponent(this);
	const AInteractiveDialogueData* Dialogue = DialoguePlayer ? DialoguePlayer->GetPlayedDialogue() : nullptr;
	// The participants come from the dialogue being played, so without one there is nobody to
	// update.
	if (!Dialogue)
	{
		return;
	}
	bDialoguePlaying = bIsPlaying;
	ApplyForcedLOD();
	for (AActor* Participant : Dialogue->GetDialogueParticipants())
	{
		if (UCharacterAppearanceComponent* Appearance = Participant->FindComponentByClass<UCharacterAppearanceComponent>())
		{
			// ApplyForcedLOD looks at this flag, so it has to be set before the call for the
			// participant's detail to be forced.
			Appearance->bCutsceneForceLOD0 = bIsPlaying;
			Appearance->bDialoguePlaying = bIsPlaying;
			Appearance->ApplyForcedLOD();
		}
	}
}

// ---- Head optimisation ----

void UCharacterAppearanceComponent::OptimizeHeadByDistance()
{
	const APlayerController* Controller = PlayerController.Get();
	const APlayerCameraManager* Camera = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	if (!Camera)
	{
		return;
	}
	const FVector CameraLocation = Camera->GetCameraLocation();
	// A camera at the world origin is taken as not placed yet; measuring from there could switch
	// the head wrongly.
	if (CameraLocation.IsNearlyZero(0.0001))
	{
		return;
	}
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	const FVector OwnerLocation = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	// Comparing squares saves a square root: a limit of 1500 is compared as 2250000. At exactly
	// the limit the head still counts as near.
	const bool bFar = FVector::DistSquared(CameraLocation, OwnerLocation) > OptimizeDistanceSquared;
	if (bFar != bHeadFar)
	{
		bHeadFarChanged = true;
	}
	// The links and classes are changed only on crossing the limit, not on every tick. The flag is
	// cleared only after the parts have been updated.
	if (!bHeadFarChanged)
	{
		return;
	}
	USkeletalMeshComponent* Main = GetSkeletalSlot(EMeshType::Base);
	USkeletalMeshComponent* Head = GetSkeletalSlot(EMeshType::Head);
	if (Head)
	{
		// Far away the head copies the body's pose; near again it loses its leader and gets its
		// own anim class back.
		SetPartOptimized(Head, bFar, bFar ? Main : nullptr, HeadAnimInstanceClass);
	}
	if (USkeletalMeshComponent* Beard = GetSkeletalSlot(EMeshType::Beard))
	{
		// The far beard follows the head, which itself follows the body, so it stays in place
		// through both links.
		SetPartOptimized(Beard, bFar, bFar ? Head : nullptr, BeardAnimInstanceClass);
	}
	bHeadFar = bFar;
	bHeadFarChanged = false;
}

void UCharacterAppearanceComponent::SetPartOptimized(USkeletalMeshComponent* Part, bool bFar, USkinnedMeshComponent* Leader, TSubclassOf<UAnimInstance> AnimClass)
{
	if (bFar)
	{
		if (Part->bAllowClothActors)
		{
			Part->SuspendClothingSimulation();
		}
	}
	else
	{
		if (AnimClass)
		{
			// Without a stored class the part keeps whichever one it has.
			Part->SetAnimInstanceClass(AnimClass);
		}
		// Only a simulation that was suspended is resumed, so a part that was near all along is
		// left alone.
		if (Part->bAllowClothActors && Part->IsClothingSimulationSuspended())
		{
			Part->ResumeClothingSimulation();
		}
	}
	Part->SetDisablePostProcessBlueprint(bFar);
	Part->SetLeaderPoseComponent(Leader, false, false);
}

// ---- Ragdoll pose links ----

void UCharacterAppearanceComponent::RefreshMeshAttachmentOnRagdollStart()
{
	AActor* Owner = GetOwner();
	USkeletalMeshComponent* Main = UPawnFunctionLibrary::GetMainMesh(Owner);
	if (!Main)
	{
		return;
	}
	TArray<USkeletalMeshComponent*> Meshes;
	Owner->GetComponents<USkeletalMeshComponent>(Meshes);
	for (USkeletalMeshComponent* Mesh : Meshes)
	{
		// Only meshes attached directly to the main mesh follow its ragdoll pose; one attached to
		// the head, for example, keeps its present leader.
		if (Mesh != Main && Mesh->GetAttachParent() == Main)
		{
			Mesh->SetLeaderPoseComponent(Main, false, false);
		}
	}
}

void UCharacterAppearanceComponent::RefreshMeshAttachmentOnReturnFromRagdoll(FBeforeRagdollCollisionData DataBeforeRagdoll)
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	const USkeletalMeshComponent* Main = UPawnFunctionLibrary::GetMainMesh(Owner);
	TArray<USkeletalMeshComponent*> Meshes;
	Owner->GetComponents<USkeletalMeshComponent>(Meshes);
	for (USkeletalMeshComponent* Mesh : Meshes)
	{
		if (Mesh == Main)
		{
			continue;
		}
		// The former leaders are found by component name, and a mesh without an entry keeps its
		// current link. An entry whose leader is null or destroyed leaves the mesh without one.
		if (const TWeakObjectPtr<USkinnedMeshComponent>* Leader = DataBeforeRagdoll.LeaderComponents.Find(Mesh->GetFName()))
		{
			Mesh->SetLeaderPoseComponent(Leader->Get(), false, false);
		}
	}
	DataBeforeRagdoll.LeaderComponents.Reset();
}

// ---- Material lists ----

void UCharacterAppearanceComponent::FillMaterials(FName MeshComponentName)
{
	// The names match the data asset's mesh fields, not the components. The lists are written into
	// the asset itself, so every character using it gets them. A name not handled here does
	// nothing.
	if (MeshComponentName == FName(TEXT("BaseSkeletal")))
	{
		if (BodyDataAsset)
		{
			FillMaterialList(BodyDataAsset->BaseMaterials, SkeletalSlotMaterials(BodyDataAsset->BaseSkeletal));
		}
	}
	else if (MeshComponentName == FName(TEXT("LowerBody")))
	{
		if (BodyDataAsset)
		{
			FillMaterialList(BodyDataAsset->LowerBodyMaterials, SkeletalSlotMaterials(BodyDataAsset->LowerBody));
		}
	}
	else if (MeshComponentName == FName(TEXT("Hat")))
	{
		if (HairDataAsset)
		{
			FillMaterialList(HairDataAsset->HatMaterials, SkeletalSlotMaterials(HairDataAsset->Hat));
		}
	}
	else if (MeshComponentName == FName(TEXT("Addon")))
	{
		if (HairDataAsset)
		{
			FillMaterialList(HairDataAsset->AddonMaterials, StaticSlotMaterials(HairDataAsset->Addon));
		}
	}
	else if (MeshComponentName == FName(TEXT("FaceWear")))
	{
		if (HairDataAsset)
		{
			FillMaterialList(HairDataAsset->FaceWearMaterials, SkeletalSlotMaterials(HairDataAsset->FaceWear));
		}
	}
}

// ---- Lifecycle ----

void UCharacterAppearanceComponent::OnRegister()
{
	Super::OnRegister();
	// The slots come first, as the sources below have nothing to dress without them.
	InitMeshComponents();
	if (UDataTable* Table = const_cast<UDataTable*>(RowToSelectFromDataTable.DataTable.Get()))
	{
		if (!RowToSelectFromDataTable.RowName.IsNone())
		{
			Table->OnDataTableChanged().AddUObject(this, &UCharacterAppearanceComponent::OnDataTableAppearanceChange);
			if (bGetSetDataTableAppearance)
			{
				// The set chooses the parts and the save then writes that choice into the row, so
				// the row's assets come to mirror its set.
				ApplyDataTableRow(true);
				SaveAppearanceToDataTable();
			}
			else
			{
				ApplyDataTableRow(false);
			}
		}
	}
	else if (bShouldCopyAppearanceFromAnotherCharacterOnLevel)
	{
		if (const UCharacterAppearanceComponent* Other = CharacterToCopyAppearanceFrom ? CharacterToCopyAppearanceFrom->FindComponentByClass<UCharacterAppearanceComponent>() : nullptr)
		{
			CharacterDataSet = Other->CharacterDataSet;
			BodyDataAsset = Other->BodyDataAsset;
			HeadDataAsset = Other->HeadDataAsset;
			HairDataAsset = Other->HairDataAsset;
		}
		// The copied assets are kept as they are. If the other character has no appearance
		// component, this one's own assets are applied.
		RefreshSetup(false);
	}
	// The skin comes last so that the player's choice replaces what the row or the copy gave.
	if (CanApplySkinWithoutLoading())
	{
		RefreshAppearanceBasedOnUserSettings();
	}
	if (UAiHealthComponent* Health = GetOwner() ? GetOwner()->FindComponentByClass<UAiHealthComponent>() : nullptr)
	{
		Health->OnStartRagdoll.AddDynamic(this, &UCharacterAppearanceComponent::RefreshMeshAttachmentOnRagdollStart);
		Health->BroadcastBeforeRagdollData.AddDynamic(this, &UCharacterAppearanceComponent::RefreshMeshAttachmentOnReturnFromRagdoll);
	}
}

void UCharacterAppearanceComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// Computed once, so changing the distance afterwards has no effect until this runs again.
	OptimizeDistanceSquared = DistanceToOptimizePostProcesses * DistanceToOptimizePostProcesses;
}

void UCharacterAppearanceComponent::BeginPlay()
{
	Super::BeginPlay();
	// The row is applied again before the skin, in the same order as on registration, so the skin
	// still wins.
	if (RowToSelectFromDataTable.DataTable && !RowToSelectFromDataTable.RowName.IsNone())
	{
		ApplyDataTableRow(false);
	}
	if (CanApplySkinWithoutLoading())
	{
		RefreshAppearanceBasedOnUserSettings();
	}
	if (bCutsceneForceLOD0 || bCutsceneIgnoreBodyType)
	{
		const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
		if (UCutsceneManager* CutsceneManager = GameState ? GameState->FindComponentByClass<UCutsceneManager>() : nullptr)
		{
			CutsceneManager->OnCutsceneStateChange.AddDynamic(this, &UCharacterAppearanceComponent::OnCutsceneStateChange);
			BoundCutsceneManager = CutsceneManager;
			// A cutscene already running sent its start event before the binding above, so its
			// state is asked for directly.
			if (CutsceneManager->IsCutscenePlaying())
			{
				bCutscenePlaying = true;
				ApplyForcedLOD();
			}
		}
		// This sits inside the outer check, so dialogues are followed only if one of the two
		// cutscene flags is set as well.
		if (bDialogueForceLOD0)
		{
			if (UDialoguePlayerComponent* DialoguePlayer = UGlobalFunctionLibrary::GetDialoguePlayerComponent(this))
			{
				DialoguePlayer->OnSceneActiveChanged.AddUObject(this, &UCharacterAppearanceComponent::OnDialogueStateChanged);
				BoundDialoguePlayer = DialoguePlayer;
			}
		}
	}
	// Kept for the tick, which needs the player's camera to measure the distance.
	PlayerController = UGlobalFunctionLibrary::GetMyPlayerController(this, 0);
	if (bCutsceneForceLOD0 && bDisableOptimizationWithForceLOD0)
	{
		if (UGameplayActivationComponent* Activation = GetOwner() ? GetOwner()->FindComponentByClass<UGameplayActivationComponent>() : nullptr)
		{
			Activation->ActivationPolicyOverride = EActivationPolicy::OnlyManualActivation;
		}
	}
}

void UCharacterAppearanceComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The manager may be destroyed before this component, so the held pointer is checked before
	// unbinding.
	if (UCutsceneManager* CutsceneManager = BoundCutsceneManager.Get())
	{
		CutsceneManager->OnCutsceneStateChange.RemoveDynamic(this, &UCharacterAppearanceComponent::OnCutsceneStateChange);
	}
	BoundCutsceneManager.Reset();
	if (UDialoguePlayerComponent* DialoguePlayer = BoundDialoguePlayer.Get())
	{
		DialoguePlayer->OnSceneActiveChanged.RemoveAll(this);
	}
	BoundDialoguePlayer.Reset();
	Super::EndPlay(EndPlayReason);
}

void UCharacterAppearanceComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Characters without this option still tick, but do no distance work.
	if (bOptimizeHead)
	{
		OptimizeHeadByDistance();
	}
}
