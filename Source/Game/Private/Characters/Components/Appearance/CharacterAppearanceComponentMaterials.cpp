// The material steps of UCharacterAppearanceComponent: after a part's mesh is set, its slots get
// dynamic instances carrying the values of the character's data assets.

#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"

#include "Characters/Components/Appearance/CharacterAppearanceSettings.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Characters/Components/Appearance/EyebrowSettings.h"
#include "Characters/Components/Appearance/SkinTextureRow.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/Texture2D.h"
#include "GameFramework/Actor.h"
#include "Kismet/KismetMaterialLibrary.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace
{
// Slots are walked with an 8-bit counter.
constexpr int32 MaxAppearanceSlots = 255;

// Used in two ways: IsSkinSlot tests it as a prefix, and FindHeadMaterialVariant compares the
// whole slot name with it, where an exact match means LOD 0.
const FString SkinSlotPrefix(TEXT("Skin"));
const FName EyesSlotName(TEXT("Eyes"));
const FName SkinDynamicName(TEXT("SkinDynamic_"));
const FName EyeDynamicName(TEXT("EyeDynamic"));
const FName HairDynamicName(TEXT("HairDynamic_"));
const FName BeardDynamicName(TEXT("BeardDynamic_"));
const FName BaseColorName(TEXT("BaseColor"));

// A null mesh counts as 0 slots, so the loops built on this are skipped without a null check of
// their own. A mesh with 300 slots counts as 255, and slots 255 to 299 keep what they show.
int32 AppearanceSlotCount(const USkeletalMesh* Mesh)
{
	return Mesh ? FMath::Min(Mesh->GetMaterials().Num(), MaxAppearanceSlots) : 0;
}

// A prefix test, so that the LOD slots of a skin, whose names go on after "Skin", count as skin
// too.
bool IsSkinSlot(FName SlotName)
{
	return SlotName.ToString().StartsWith(SkinSlotPrefix, ESearchCase::IgnoreCase);
}

float ChannelValue(bool bSet)
{
	return bSet ? 1.0f : 0.0f;
}

// Material must not be null. The lookup's success flag is dropped: a name the material does not
// know leaves the null set here.
UTexture* TextureOf(const UMaterialInterface* Material, FName Name)
{
	UTexture* Value = nullptr;
	Material->GetTextureParameterValue(FMaterialParameterInfo(Name), Value);
	return Value;
}

// Like TextureOf, but an unknown name gives 0, which the caller cannot tell from a stored 0.
float ScalarOf(const UMaterialInterface* Material, FName Name)
{
	float Value = 0.0f;
	Material->GetScalarParameterValue(FMaterialParameterInfo(Name), Value);
	return Value;
}

// The face-paint mask channels (r, g, b) that carry paint.
FVector PaintChannels(EMaskChannel Channel)
{
	switch (Channel)
	{
	case EMaskChannel::R: return FVector(1.0, 0.0, 0.0);
	case EMaskChannel::G: return FVector(0.0, 1.0, 0.0);
	case EMaskChannel::B: return FVector(0.0, 0.0, 1.0);
	case EMaskChannel::RG: return FVector(1.0, 1.0, 0.0);
	case EMaskChannel::RB: return FVector(1.0, 0.0, 1.0);
	case EMaskChannel::GB: return FVector(0.0, 1.0, 1.0);
	case EMaskChannel::RGB: return FVector(1.0, 1.0, 1.0);
	}
	// A value without a case turns all three channels off, so ApplyFacePaint then writes 0 to each
	// mask scalar whatever the opacity.
	return FVector::ZeroVector;
}
} // namespace

// ---- Body ----

void UCharacterAppearanceComponent::ApplyBodyMaterials()
{
	// The mesh is taken from the asset and not from the component, so the component must already
	// show BaseSkeletal for the slot indexes to agree. BodyDataAsset must be set.
	ApplyBodySkin(GetSkeletalSlot(EMeshType::Base), BodyDataAsset->BaseSkeletal, BodyDataAsset->BaseMaterials);
}

void UCharacterAppearanceComponent::ApplyLowerBodyMaterials()
{
	ApplyBodySkin(GetSkeletalSlot(EMeshType::LowerBody), BodyDataAsset->LowerBody, BodyDataAsset->LowerBodyMaterials);
}

// Pairs list entry N with mesh slot N. An entry that is the mesh's own skin material becomes a
// tinted dynamic instance; other entries go on unchanged.
void UCharacterAppearanceComponent::ApplyBodySkin(USkeletalMeshComponent* Part, const USkeletalMesh* Mesh, const TArray<TObjectPtr<UMaterialInstance>>& Materials)
{
	// The shorter side decides: 4 slots with 3 materials handle slots 0 to 2 and leave slot 3
	// alone.
	const int32 Count = FMath::Min(AppearanceSlotCount(Mesh), Materials.Num());
	for (int32 Index = 0; Index < Count; ++Index)
	{
		UMaterialInstance* Material = Materials[Index];
		// This is the mesh asset's slot, not what the component shows now, so a second run starts
		// from the authored material again and does not stack on the instance of the first.
		const FSkeletalMaterial& Slot = Mesh->GetMaterials()[Index];
		// Only the mesh's own skin instance is tinted; a list entry that replaces it goes on as it is.
		if (Material && Slot.MaterialInterface == Material && IsSkinSlot(Slot.MaterialSlotName))
		{
			UMaterialInstanceDynamic* Skin = UKismetMaterialLibrary::CreateDynamicMaterialInstance(GetOwner(), Material, SkinDynamicName);
			// These are the same three values ApplyHeadSkin writes, so body and head skin agree.
			// Without a head asset the instance keeps its parent's values.
			if (HeadDataAsset)
			{
				Skin->SetScalarParameterValue(FName(TEXT("Melanin")), HeadDataAsset->Melanin);
				Skin->SetScalarParameterValue(FName(TEXT("Blush")), HeadDataAsset->Blush);
				Skin->SetScalarParameterValue(FName(TEXT("SkinTone")), HeadDataAsset->HeadSkinTone);
			}
			SkinTextures(Skin);
			Part->SetMaterial(Index, Skin);
		}
		else
		{
			// A null list entry also ends up here; it clears the slot's override, which brings the
			// mesh's own material back.
			Part->SetMaterial(Index, Material);
		}
	}
}

// Each table row pairs two base-colour textures. The row holding the instance's present texture is
// found, then the head asset's flag picks which of the two is set.
void UCharacterAppearanceComponent::SkinTextures(UMaterialInstanceDynamic* Instance)
{
	const UCharacterAppearanceSettings* Settings = GetSettings();
	const UDataTable* Table = Settings ? Settings->SkinTextureDataTable.DataTable.Get() : nullptr;
	// Having no table ends the step quietly; OnSkinTextureMissing is kept for a table that was
	// searched without a match.
	if (!Table || !Instance)
	{
		return;
	}
	// The caller has just created the instance and set only scalars, so this reads the texture
	// inherited from its parent.
	UTexture* Current = Instance->K2_GetTextureParameterValue(BaseColorName);
	TArray<FSkinTextureRow*> Rows;
	Table->GetAllRows<FSkinTextureRow>(TEXT("UCharacterAppearanceComponent::SkinTextures"), Rows);
	for (const FSkinTextureRow* Row : Rows)
	{
		// Either column may match, so the outcome does not depend on which texture of the pair the
		// material was authored with. The first matching row ends the search.
		if (Row->WhiteSkin == Current || Row->BlackSkin == Current)
		{
			// Without a head asset the flag counts as false and the WhiteSkin texture is set.
			const bool bBlack = HeadDataAsset && HeadDataAsset->bIsBlack;
			Instance->SetTextureParameterValue(BaseColorName, bBlack ? Row->BlackSkin.Get() : Row->WhiteSkin.Get());
			return;
		}
	}
	// No row matched: the inherited texture stays and listeners are told.
	OnSkinTextureMissing.Broadcast();
}

// ---- Head ----

void UCharacterAppearanceComponent::ApplyHeadMaterials()
{
	// Unlike the body step, this walks the mesh the component holds now, so the head mesh must be
	// set first. HeadDataAsset must be set as well.
	USkeletalMeshComponent* Head = GetSkeletalSlot(EMeshType::Head);
	const USkeletalMesh* Mesh = Head->GetSkeletalMeshAsset();
	const UCharacterAppearanceSettings* Settings = GetSettings();
	const FName OverrideSlot = Settings ? Settings->HeadMaterialSlotNames.SkinSlotName : FName(TEXT("Skin"));
	const int32 Count = AppearanceSlotCount(Mesh);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Put back at every slot's turn, so a later skin slot of the same name can replace it.
		if (HeadDataAsset->OverrideHeadMaterial && Head->IsMaterialSlotNameValid(OverrideSlot))
		{
			// With slots Skin and Eyes, the skin instance set at index 0 gives way to the override
			// again at index 1. A skin slot in last place keeps its instance, as no later turn
			// follows.
			Head->SetMaterialByName(OverrideSlot, HeadDataAsset->OverrideHeadMaterial);
		}
		const FSkeletalMaterial& Slot = Mesh->GetMaterials()[Index];
		if (IsSkinSlot(Slot.MaterialSlotName))
		{
			UMaterialInstance* Variant = FindHeadMaterialVariant(Slot.MaterialSlotName);
			// With no variant for this slot the material it shows now is kept, be it the override
			// or one from an earlier run.
			if (!Variant)
			{
				continue;
			}
			// A dynamic instance is also a UMaterialInstance, so the map can hold one. It is then
			// used directly and the values below are written into that shared object, not into a
			// copy.
			UMaterialInstanceDynamic* Skin = Cast<UMaterialInstanceDynamic>(Variant);
			if (!Skin)
			{
				Skin = UKismetMaterialLibrary::CreateDynamicMaterialInstance(GetOwner(), Variant, SkinDynamicName);
			}
			// The variant takes the slot over, so the mesh's own material is passed along as the
			// source of textures and eyebrow values.
			ApplyHeadSkin(Skin, Slot.MaterialInterface);
			Head->SetMaterial(Index, Skin);
		}
		else if (Slot.MaterialSlotName == EyesSlotName)
		{
			ApplyEyes(Head, Index, Slot.MaterialInterface);
		}
		else
		{
			// Setting the mesh's own material again removes whatever an earlier head left on this
			// slot.
			Head->SetMaterial(Index, Slot.MaterialInterface);
		}
	}
}

// Builds a key of feature letters, in the fixed order B, F, H, S, W, P, and looks it up in the
// settings map. Fewer letters are allowed as the LOD rises. A head with beard and hair but no
// freckles, scars or paint gives "BHW" at LOD 0, "BH" at LOD 3 and no key from LOD 4 on.
UMaterialInstance* UCharacterAppearanceComponent::FindHeadMaterialVariant(FName SlotName)
{
	const FString Name = SlotName.ToString();
	// While forced, every skin slot is keyed as LOD 0, so the lower-detail slots get the full set
	// of features too.
	const bool bForcedLOD0 = (bCutscenePlaying || bDialoguePlaying) && bCutsceneForceLOD0;
	uint8 Lod = 0;
	if (!Name.Equals(SkinSlotPrefix, ESearchCase::IgnoreCase) && !bForcedLOD0)
	{
		// The LOD is the last character's distance from LodDigitBase. The cast to 8 bits wraps a
		// negative distance, -1 becoming 255, so the single check above 9 catches characters on
		// both sides of the digits as well as an empty name.
		Lod = Name.IsEmpty() ? uint8(0xFF) : uint8(Name[Name.Len() - 1] - LodDigitBase);
	}
	// This only reports. The function goes on, but each letter below needs an LOD of 3 or less, so
	// the key stays empty and the result is null.
	if (Lod > 9)
	{
		OnMaterialLODSlotMissing.Broadcast();
	}

	const UCharacterDataAsset* Hair = HairDataAsset;
	const UCharacterDataAsset* Head = HeadDataAsset;
	const bool bPaint = Head && Head->PaintMask;
	FString Key;
	// A cap mask without a beard mesh is enough for the bearded variant.
	if (Hair && (Hair->Beard || Hair->BeardCap) && Lod < 4)
	{
		Key += TEXT("B");
	}
	if (Lod <= 2 && Head && Head->FrecklesAmount > 0.0f)
	{
		Key += TEXT("F");
	}
	if (Lod <= 3)
	{
		if (Hair && Hair->Hair)
		{
			Key += TEXT("H");
		}
		if (Lod < 3 && Head && Head->Scar.Num() > 0)
		{
			Key += TEXT("S");
		}
		if (Lod < 2)
		{
			// Depends on nothing but the LOD, so at LOD 0 and 1 the key is never empty.
			Key += TEXT("W");
		}
		if (bPaint)
		{
			Key += TEXT("P");
		}
	}

	const UCharacterAppearanceSettings* Settings = GetSettings();
	// A head without features at LOD 2 or 3 ends here too; ApplyHeadMaterials then skips the slot.
	if (!Settings || Key.IsEmpty())
	{
		return nullptr;
	}
	for (const TPair<FString, TObjectPtr<UMaterialInstance>>& Entry : Settings->HeadMaterials.Map)
	{
		// Case is ignored but letter order is not: an entry keyed "HB" is not found for "BH".
		if (Entry.Key.Equals(Key, ESearchCase::IgnoreCase))
		{
			return Entry.Value;
		}
	}
	return nullptr;
}

// Fills a head skin instance from the head asset, the hair asset and the material it replaces.
// Skin and HeadDataAsset must be set; the hair asset may be missing, and then the variant's own
// eyebrow colour, hair cap and beard values remain.
void UCharacterAppearanceComponent::ApplyHeadSkin(UMaterialInstanceDynamic* Skin, UMaterialInterface* SlotMaterial)
{
	UCharacterDataAsset* Head = HeadDataAsset;
	UCharacterDataAsset* Hair = HairDataAsset;
	Skin->SetScalarParameterValue(FName(TEXT("Melanin")), Head->Melanin);
	Skin->SetScalarParameterValue(FName(TEXT("Blush")), Head->Blush);
	Skin->SetScalarParameterValue(FName(TEXT("SkinTone")), Head->HeadSkinTone);
	Skin->SetScalarParameterValue(FName(TEXT("RoughnessMultiply")), Head->HeadRoughness);
	Skin->SetScalarParameterValue(FName(TEXT("WrinklesIntensity")), Head->Wrinkles);
	Skin->SetScalarParameterValue(FName(TEXT("Freckles")), Head->FrecklesAmount);
	Skin->SetScalarParameterValue(FName(TEXT("FrecklesDensity")), Head->FrecklesDensity);
	Skin->SetScalarParameterValue(FName(TEXT("FrecklesSaturation")), Head->FrecklesSaturation);
	Skin->SetScalarParameterValue(FName(TEXT("FrecklesStrength")), Head->FrecklesStrength);
	Skin->SetScalarParameterValue(FName(TEXT("FrecklesToneShift")), Head->FrecklesToneShift);
	if (Hair)
	{
		Skin->SetVectorParameterValue(FName(TEXT("EyebrowColor")), Hair->EyebrowColor);
	}

	// The textures and eyebrow values come from the override or from the slot's own skin.
	const UMaterialInstance* Source = Head->OverrideSkinTexture ? Head->OverrideSkinTexture.Get() : Cast<UMaterialInstance>(SlotMaterial);

	const FName EyebrowsTexName(TEXT("EyebrowsTex"));
	const FName EyebrowSwapName(TEXT("EyebrowSwap"));
	const FDataTableRowHandle& Eyebrows = Head->EyebrowsOverrideDataTable;
	// The last argument silences the warning for a missing row, because Source serves as the
	// fallback.
	const FEyebrowSettings* EyebrowRow = (Eyebrows.DataTable && !Eyebrows.RowName.IsNone())
		? Eyebrows.DataTable->FindRow<FEyebrowSettings>(Eyebrows.RowName, TEXT("UCharacterAppearanceComponent::ApplyHead"), false)
		: nullptr;
	if (EyebrowRow)
	{
		Skin->SetTextureParameterValue(EyebrowsTexName, EyebrowRow->EyebrowsTexture2D.Get());
		// The offset belongs to the row only: a row value of 3 with an offset of 0.5 gives 3.5,
		// while the value copied from Source below is not shifted.
		Skin->SetScalarParameterValue(EyebrowSwapName, Head->AdditionalEyebrowsOffset + EyebrowRow->EyebrowSwapValue);
	}
	else if (Source)
	{
		Skin->SetTextureParameterValue(EyebrowsTexName, TextureOf(Source, EyebrowsTexName));
		Skin->SetScalarParameterValue(EyebrowSwapName, ScalarOf(Source, EyebrowSwapName));
	}
	if (Source)
	{
		const FName EyebrowNormalPowerName(TEXT("EyebrowNormalPower"));
		// Read from Source and not from Skin, so repeated runs do not add up: 0.8 with a change of
		// 0.2 gives 1.0 each time. It applies with or without an eyebrow row.
		Skin->SetScalarParameterValue(EyebrowNormalPowerName, ScalarOf(Source, EyebrowNormalPowerName) + Head->AdditionalEyebrowsPowerChange);
	}

	// The material's scar types start one higher than the enum's values, so enum value 0 is sent
	// as 1.
	Skin->SetScalarParameterValue(FName(TEXT("ScarType")), float(uint8(Head->ScarType) + 1));
	// All scars are switched off first, since a reused dynamic variant may still carry those of an
	// earlier run.
	for (int32 Number = 1; Number <= ScarParameterCount; ++Number)
	{
		Skin->SetScalarParameterValue(FName(*FString::Printf(TEXT("Scar_%d"), Number)), 0.0f);
	}
	for (const int32 Scar : Head->Scar)
	{
		// Only the low byte counts, so 258 addresses Scar_2. A number listed twice just sets the
		// same scalar again.
		Skin->SetScalarParameterValue(FName(*FString::Printf(TEXT("Scar_%d"), Scar & 0xFF)), 1.0f);
	}

	FHairBeardCaps Cap;
	// Cap is written only when a row is found, and then as a whole, so the beard lookup below can
	// reuse it without keeping hair values.
	if (Hair && Hair->Hair && FindHairOrBeardCap(Hair->Hair, Cap))
	{
		Skin->SetTextureParameterValue(FName(TEXT("HairCap_Mask")), Cap.Mask.Get());
		Skin->SetScalarParameterValue(FName(TEXT("HairCap_Mask_R")), ChannelValue(Cap.bHasRChannel));
		Skin->SetScalarParameterValue(FName(TEXT("HairCap_Mask_G")), ChannelValue(Cap.bHasGChannel));
		Skin->SetScalarParameterValue(FName(TEXT("HairCap_Mask_B")), ChannelValue(Cap.bHasBChannel));
		Skin->SetVectorParameterValue(FName(TEXT("HairCapColor")), Hair->HairColorCap);
	}
	if (Hair && Hair->Beard && FindHairOrBeardCap(Hair->Beard, Cap))
	{
		// Kept on the shared hair asset: it also selects the bearded head variants from now on.
		Hair->BeardCap = Cap.Mask.Get();
		Hair->bBeardCapR = Cap.bHasRChannel;
		Hair->bBeardCapG = Cap.bHasGChannel;
		Hair->bBeardCapB = Cap.bHasBChannel;
		Skin->SetTextureParameterValue(FName(TEXT("Beard_Mask")), Hair->BeardCap);
		Skin->SetScalarParameterValue(FName(TEXT("Beard_Mask_R")), ChannelValue(Hair->bBeardCapR));
		Skin->SetScalarParameterValue(FName(TEXT("Beard_Mask_G")), ChannelValue(Hair->bBeardCapG));
		Skin->SetScalarParameterValue(FName(TEXT("Beard_Mask_B")), ChannelValue(Hair->bBeardCapB));
		Skin->SetVectorParameterValue(FName(TEXT("BeardColor")), Hair->BeardColor);
	}

	ApplyFacePaint(Skin);

	if (Source)
	{
		static const FName CopiedTextures[] = {BaseColorName, FName(TEXT("Normal")), FName(TEXT("ORMC"))};
		// TextureParameterValues holds just the textures set on Source itself. One that Source
		// inherits from its parent is not copied, unlike the eyebrow texture, which TextureOf
		// resolves through the parents.
		for (const FTextureParameterValue& Texture : Source->TextureParameterValues)
		{
			for (const FName& Copied : CopiedTextures)
			{
				if (Texture.ParameterInfo.Name == Copied)
				{
					Skin->SetTextureParameterValue(Texture.ParameterInfo.Name, Texture.ParameterValue);
				}
			}
		}
	}
}

void UCharacterAppearanceComponent::ApplyFacePaint(UMaterialInstanceDynamic* Instance) const
{
	const UCharacterDataAsset* Head = HeadDataAsset;
	if (!Head || !Instance)
	{
		return;
	}
	Instance->SetTextureParameterValue(FName(TEXT("FP_Mask")), Head->PaintMask);
	Instance->SetScalarParameterValue(FName(TEXT("FP_NormalPower")), Head->PaintNormal);
	Instance->SetScalarParameterValue(FName(TEXT("FP_NormalTile")), Head->PaintNormalTile);
	// Each channel is 0 or 1 times the opacity: RB at 0.5 gives 0.5, 0 and 0.5.
	const FVector Channels = PaintChannels(Head->PaintChannel);
	Instance->SetScalarParameterValue(FName(TEXT("Facepaint_Mask_R")), float(Channels.X) * Head->PaintOpacity);
	Instance->SetScalarParameterValue(FName(TEXT("Facepaint_Mask_G")), float(Channels.Y) * Head->PaintOpacity);
	Instance->SetScalarParameterValue(FName(TEXT("Facepaint_Mask_B")), float(Channels.Z) * Head->PaintOpacity);
	Instance->SetVectorParameterValue(FName(TEXT("FP_Color_01")), Head->PaintR);
	Instance->SetVectorParameterValue(FName(TEXT("FP_Color_02")), Head->PaintG);
	Instance->SetVectorParameterValue(FName(TEXT("FP_Color_03")), Head->PaintB);
	Instance->SetScalarParameterValue(FName(TEXT("FP_Roughness_01")), Head->PaintRRough);
	Instance->SetScalarParameterValue(FName(TEXT("FP_Roughness_02")), Head->PaintGRough);
	Instance->SetScalarParameterValue(FName(TEXT("FP_Roughness_03")), Head->PaintBRough);
}

void UCharacterAppearanceComponent::ApplyEyes(USkeletalMeshComponent* Head, int32 SlotIndex, UMaterialInterface* SlotMaterial)
{
	const UCharacterDataAsset* Data = HeadDataAsset;
	// Without an override the slot must hold a material instance; a plain base material fails the
	// cast and the eye slot is left alone.
	UMaterialInterface* Eye = Data->EyeOverride ? static_cast<UMaterialInterface*>(Data->EyeOverride.Get()) : Cast<UMaterialInstance>(SlotMaterial);
	if (!Eye)
	{
		return;
	}
	UMaterialInstanceDynamic* Instance = UKismetMaterialLibrary::CreateDynamicMaterialInstance(GetOwner(), Eye, EyeDynamicName);
	const float PupilScale = Data->bOnDrugs ? Data->PupilScaleOnDrugs : Data->PupilScaleNotOnDrugs;
	Instance->SetScalarParameterValue(FName(TEXT("ScaleByCenter")), Data->EyeCenterScale);
	Instance->SetScalarParameterValue(FName(TEXT("PupilScale")), PupilScale);
	Instance->SetScalarParameterValue(FName(TEXT("PupilScale2")), PupilScale);
	Instance->SetVectorParameterValue(FName(TEXT("ScleraTint")), Data->bOnDrugs ? Data->ScleraTintColorOnDrugs : Data->ScleraTintColorNotOnDrugs);
	Instance->SetScalarParameterValue(FName(TEXT("Iris UV Radius")), Data->EyeIrisScale);
	Head->SetMaterial(SlotIndex, Instance);
}

// ---- Hair and beard ----

namespace
{
// Filled by position from brace lists in the hair and beard steps. Reordering the float fields
// would still compile but would send values to the wrong parameters.
struct FAppearanceShading
{
	float Brightness;
	float Roughness;
	float Scatter;
	FLinearColor Root;
	FLinearColor Tip;
	float VertexColorStrength;
	float RandomValue;
	float RandomHue;
};

// Shared by hair and beard: each slot gets its own instance, built from the mesh asset's material
// so that runs do not stack. BeardColor is null for parts without that parameter.
void ApplyAppearanceShading(AActor* Owner, USkeletalMeshComponent* Part, FName InstanceName, const FAppearanceShading& Shading, const FLinearColor* BeardColor)
{
	const USkeletalMesh* Mesh = Part->GetSkeletalMeshAsset();
	const int32 Count = AppearanceSlotCount(Mesh);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		UMaterialInterface* Material = Mesh->GetMaterials()[Index].MaterialInterface;
		// An empty slot offers no parent to build an instance from.
		if (!Material)
		{
			continue;
		}
		UMaterialInstanceDynamic* Instance = UKismetMaterialLibrary::CreateDynamicMaterialInstance(Owner, Material, InstanceName);
		if (BeardColor)
		{
			Instance->SetVectorParameterValue(FName(TEXT("BeardColor")), *BeardColor);
		}
		Instance->SetScalarParameterValue(FName(TEXT("Brightness")), Shading.Brightness);
		Instance->SetScalarParameterValue(FName(TEXT("Roughness")), Shading.Roughness);
		Instance->SetScalarParameterValue(FName(TEXT("Scatter")), Shading.Scatter);
		Instance->SetVectorParameterValue(FName(TEXT("RootColor")), Shading.Root);
		Instance->SetVectorParameterValue(FName(TEXT("TipColor")), Shading.Tip);
		Instance->SetScalarParameterValue(FName(TEXT("VertexColorStrength")), Shading.VertexColorStrength);
		Instance->SetScalarParameterValue(FName(TEXT("RandomValue")), Shading.RandomValue);
		Instance->SetScalarParameterValue(FName(TEXT("RandomHue")), Shading.RandomHue);
		Part->SetMaterial(Index, Instance);
	}
}
} // namespace

// HairDataAsset must be set and the hair mesh already be on its component, because the slots are
// read from there.
void UCharacterAppearanceComponent::ApplyHairMaterials()
{
	const UCharacterDataAsset* Data = HairDataAsset;
	ApplyAppearanceShading(GetOwner(), GetSkeletalSlot(EMeshType::Hair), HairDynamicName,
		{Data->HairBrightness, Data->HairRoughness, Data->HairScatter, Data->HairColorBase, Data->HairColorTip, Data->HairVertColStr,
			Data->HairRandomValue, Data->HairRandomHue},
		nullptr);
}

// The beard has its own set of shading values in the hair asset. The address of BeardColor is used
// only during the call.
void UCharacterAppearanceComponent::ApplyBeardMaterials()
{
	const UCharacterDataAsset* Data = HairDataAsset;
	ApplyAppearanceShading(GetOwner(), GetSkeletalSlot(EMeshType::Beard), BeardDynamicName,
		{Data->BeardBrightness, Data->BeardRoughness, Data->BeardScatter, Data->BeardColorBase, Data->BeardColorTip, Data->BeardVertColStr,
			Data->BeardRandomValue, Data->BeardRandomHue},
		&Data->BeardColor);
}

// ---- Caps ----

bool UCharacterAppearanceComponent::FindHairOrBeardCap(USkeletalMesh* Mesh, FHairBeardCaps& FoundStruct) const
{
	const UCharacterAppearanceSettings* Settings = GetSettings();
	const UDataTable* Table = Settings ? Settings->HairBeardsCapsDataTable.DataTable.Get() : nullptr;
	if (!Table || !Mesh)
	{
		return false;
	}
	// Rows are matched by mesh name and not by pointer, so a row may refer to a differently named
	// relative of the mesh.
	const FString MeshName = Mesh->GetName();
	TArray<FHairBeardCaps*> Rows;
	Table->GetAllRows<FHairBeardCaps>(TEXT("UCharacterAppearanceComponent::FindHairOrBeardCap"), Rows);
	for (const FHairBeardCaps* Row : Rows)
	{
		// A row's mesh that is not in memory is loaded on the spot, which blocks; a search without
		// a match goes through every row this way.
		const USkeletalMesh* RowMesh = Row->Mesh.Get() ? Row->Mesh.Get() : Row->Mesh.LoadSynchronous();
		// The row's name must contain the part's name, not the other way round. The first such row
		// wins, so table order counts when one name is part of another.
		if (RowMesh && RowMesh->GetName().Contains(MeshName, ESearchCase::IgnoreCase))
		{
			FoundStruct = *Row;
			return true;
		}
	}
	return false;
}
