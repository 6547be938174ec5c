// The appearance's material steps: body skin instances and their skin-colour texture, the head
// variant chosen by features and level of detail, the head skin's parameters, eyes, hair and beard
// shading, and the missing-data events.

#include "AppearanceMaterialsTestTypes.h"
#include "AppearanceTestSupport.h"

#include "Characters/Components/EyebrowSettings.h"
#include "Characters/Components/HairBeardCaps.h"
#include "Characters/Components/SkinTextureRow.h"
#include "Engine/DataTable.h"
#include "Engine/Texture2D.h"
#include "GameFramework/GameStateBase.h"
#include "LevelFlow/CutsceneManager.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace
{
// Reads a scalar parameter by name and returns -1000 when the lookup writes nothing. The tests
// expect values between 0 and 1, so a parameter the material lacks cannot pass for a match.
float MaterialScalar(const UMaterialInterface* Material, const TCHAR* Name)
{
	float Value = -1000.0f;
	Material->GetScalarParameterValue(FMaterialParameterInfo(Name), Value);
	return Value;
}

FLinearColor MaterialVector(const UMaterialInterface* Material, const TCHAR* Name)
{
	// No colour has negative channels, so this result stands out as "not found".
	FLinearColor Value(-1.0f, -1.0f, -1.0f, -1.0f);
	Material->GetVectorParameterValue(FMaterialParameterInfo(Name), Value);
	return Value;
}

UTexture* MaterialTexture(const UMaterialInterface* Material, const TCHAR* Name)
{
	UTexture* Value = nullptr;
	Material->GetTextureParameterValue(FMaterialParameterInfo(Name), Value);
	return Value;
}

// The parent of a dynamic instance made from Name's prefix, or null when Material is not one.
const UMaterialInterface* DynamicParent(const UMaterialInterface* Material, const TCHAR* NamePrefix)
{
	const UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material);
	// The cast of a null material is null, so an empty slot ends here too. The prefix match is
	// case-sensitive: a dynamic instance named "skindynamic_0" would not count as a "SkinDynamic_"
	// one.
	if (!Dynamic || !Dynamic->GetName().StartsWith(NamePrefix, ESearchCase::CaseSensitive))
	{
		return nullptr;
	}
	return Dynamic->GetParent();
}
} // namespace

// The tests overwrite three fields of Settings, so the fixture copies them first and puts them
// back after each test. Without that, one test's tables and head variants would still be there for
// the next.
class FAppearanceMaterialsTest : public FAppearanceTest
{
protected:
	void SetUp() override
	{
		FAppearanceTest::SetUp();
		// Copied before anything changes them. The head-variant fixture adds its keys only after
		// this SetUp has returned.
		SavedHeadMaterials = Settings->HeadMaterials;
		SavedSkinTable = Settings->SkinTextureDataTable;
		SavedCapsTable = Settings->HairBeardsCapsDataTable;
		Counter.Reset(NewObject<UAppearanceMissingDataCounter>());
	}

	void TearDown() override
	{
		// Undone in reverse order of SetUp: the settings go back while the base fixture is still
		// up.
		Settings->HeadMaterials = SavedHeadMaterials;
		Settings->SkinTextureDataTable = SavedSkinTable;
		Settings->HairBeardsCapsDataTable = SavedCapsTable;
		FAppearanceTest::TearDown();
	}

	// Makes an empty table for one row type; a test that adds no rows gets a valid table in which
	// every lookup fails.
	template<class Row>
	UDataTable* MakeTable()
	{
		UDataTable* Table = NewObject<UDataTable>(Assets.Keeper.Get());
		// AddRow copies a row by this struct, so it has to be set before the first row goes in.
		Table->RowStruct = Row::StaticStruct();
		return Table;
	}

	// Tests make textures of the same name again and again (T_Paint, once for each painted head).
	// NewObject with a name already taken in the same outer would rebuild the existing object,
	// hence the unique name.
	UTexture2D* MakeTexture(const TCHAR* Name) const
	{
		return NewObject<UTexture2D>(Assets.Keeper.Get(), MakeUniqueObjectName(Assets.Keeper.Get(), UTexture2D::StaticClass(), FName(Name)));
	}

	// The assembled character, with the missing-data events counted from registration on.
	AAppearanceTestCharacter* Spawn(UCharacterDataAsset* Body, UCharacterDataAsset* Head, UCharacterDataAsset* Hair,
		const std::function<void(UCharacterAppearanceComponent*)>& Extra = nullptr)
	{
		// The callback takes the raw counter pointer by value and Extra by reference, so it must
		// run before Spawn returns.
		UAppearanceMissingDataCounter* Events = Counter.Get();
		return SpawnAssembled(Body, Head, Hair, [Events, &Extra](UCharacterAppearanceComponent* Appearance)
		{
			Appearance->OnSkinTextureMissing.AddDynamic(Events, &UAppearanceMissingDataCounter::OnSkinTextureMissing);
			Appearance->OnMaterialLODSlotMissing.AddDynamic(Events, &UAppearanceMissingDataCounter::OnMaterialLODSlotMissing);
			// Extra is empty by default, and an empty std::function must not be called. It runs
			// after the counters are bound, so events it causes are counted too.
			if (Extra)
			{
				Extra(Appearance);
			}
		});
	}

	// A hair asset with only hair and beard meshes (or none).
	UCharacterDataAsset* MakeHairOnly(bool bHair, bool bBeard) const
	{
		UCharacterDataAsset* Hair = Assets.MakeHair(TEXT("Hair"));
		Hair->Hat = nullptr;
		Hair->Addon = nullptr;
		Hair->FaceWear = nullptr;
		if (!bHair)
		{
			Hair->Hair = nullptr;
		}
		if (!bBeard)
		{
			Hair->Beard = nullptr;
		}
		return Hair;
	}

	// The fixture is no UObject, so a plain pointer here would not keep the counter from garbage
	// collection.
	TStrongObjectPtr<UAppearanceMissingDataCounter> Counter;
	FHeadMapStruct SavedHeadMaterials;
	FDataTableStruct SavedSkinTable;
	FDataTableStruct SavedCapsTable;
};

// The skin's BaseColor is looked up in both columns of the table, and the head's bIsBlack then
// picks the column of the row found. LightB with bIsBlack true finds row B and gives DarkB; DarkA
// with false finds row A and gives LightA. A texture in neither column stays on the skin and is
// reported once.
TEST_F(FAppearanceMaterialsTest, BodySkinSlotsGetTintedInstancesWithTheSkinColoursTexture)
{
	UTexture2D* LightA = MakeTexture(TEXT("T_Skin_A_White"));
	UTexture2D* DarkA = MakeTexture(TEXT("T_Skin_A_Black"));
	UTexture2D* LightB = MakeTexture(TEXT("T_Skin_B_White"));
	UTexture2D* DarkB = MakeTexture(TEXT("T_Skin_B_Black"));
	UTexture2D* Unknown = MakeTexture(TEXT("T_Tattoo"));
	UDataTable* Table = MakeTable<FSkinTextureRow>();
	FSkinTextureRow RowA;
	RowA.WhiteSkin = LightA;
	RowA.BlackSkin = DarkA;
	FSkinTextureRow RowB;
	RowB.WhiteSkin = LightB;
	RowB.BlackSkin = DarkB;
	Table->AddRow(TEXT("A"), RowA);
	Table->AddRow(TEXT("B"), RowB);
	Settings->SkinTextureDataTable.DataTable = Table;

	const struct
	{
		UTexture2D* Texture;
		bool bIsBlack;
		UTexture2D* Expected;
		int32 Missing;
	} Cases[] = {
		{LightB, true, DarkB, 0},
		{DarkA, false, LightA, 0},
		{DarkB, true, DarkB, 0},
		{Unknown, true, Unknown, 1},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.Texture->GetName());
		// The counter outlives each pass, so a count left from the case before would add to this
		// one.
		Counter->SkinTextureMissing = 0;
		UCharacterDataAsset* Body = Assets.MakeBody(TEXT("Body"));
		UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
		Head->bIsBlack = Case.bIsBlack;
		Head->Melanin = 0.3f;
		Head->Blush = 0.2f;
		Head->HeadSkinTone = 0.7f;
		UMaterialInstanceConstant* OwnSkin = Cast<UMaterialInstanceConstant>(Body->BaseSkeletal->GetMaterials()[0].MaterialInterface);
		// Set on the constant instance the body already wears, since its texture is what the table
		// lookup starts from.
		OwnSkin->SetTextureParameterValueEditorOnly(FMaterialParameterInfo(TEXT("BaseColor")), Case.Texture);
		UMaterialInstanceConstant* Cloth = Assets.MakeMaterialInstance(TEXT("Denim"));
		Body->BaseMaterials = {OwnSkin, Cloth};
		// The lower body's list replaces its skin material: that one goes on untouched.
		Body->LowerBody = Assets.MakeMesh(TEXT("Legs"), {FName(TEXT("SkinLegs")), FName(TEXT("Socks"))});
		UMaterialInstanceConstant* Stockings = Assets.MakeMaterialInstance(TEXT("Stockings"));
		// One entry for a mesh with two slots: slot 0 takes the stockings, slot 1 has no entry and
		// keeps the mesh's material.
		Body->LowerBodyMaterials = {Stockings};

		AAppearanceTestCharacter* Character = Spawn(Body, Head, MakeHairOnly(false, false));
		ASSERT_NE(Character, nullptr);
		UMaterialInterface* Skin = Character->Body->GetMaterial(0);
		EXPECT_EQ(DynamicParent(Skin, TEXT("SkinDynamic_")), OwnSkin);
		// These three numbers were set on the head asset, yet the body's skin must carry them, so
		// that face and body match. HeadSkinTone arrives under the name SkinTone.
		EXPECT_FLOAT_EQ(MaterialScalar(Skin, TEXT("Melanin")), 0.3f);
		EXPECT_FLOAT_EQ(MaterialScalar(Skin, TEXT("Blush")), 0.2f);
		EXPECT_FLOAT_EQ(MaterialScalar(Skin, TEXT("SkinTone")), 0.7f);
		EXPECT_EQ(MaterialTexture(Skin, TEXT("BaseColor")), Case.Expected);
		EXPECT_EQ(Character->Body->GetMaterial(1), Cloth);
		EXPECT_EQ(Character->Bottom->GetMaterial(0), Stockings);
		EXPECT_EQ(Character->Bottom->GetMaterial(1), Body->LowerBody->GetMaterials()[1].MaterialInterface) << "past the list's end";
		EXPECT_EQ(Counter->SkinTextureMissing, Case.Missing);
	}
}

// An empty table is searched in vain and gives one event; with no table there is no search and no
// event. The skin instance is made either way, as it does not depend on finding a texture.
TEST_F(FAppearanceMaterialsTest, AnEmptySkinTableReportsTheTextureMissingAndNoTableSaysNothing)
{
	for (const bool bTable : {true, false})
	{
		Counter->SkinTextureMissing = 0;
		Settings->SkinTextureDataTable.DataTable = bTable ? MakeTable<FSkinTextureRow>() : nullptr;
		UCharacterDataAsset* Body = Assets.MakeBody(TEXT("Body"));
		UMaterialInstance* OwnSkin = Cast<UMaterialInstance>(Body->BaseSkeletal->GetMaterials()[0].MaterialInterface);
		Body->BaseMaterials = {OwnSkin};
		AAppearanceTestCharacter* Character = Spawn(Body, Assets.MakeHead(TEXT("Anna")), MakeHairOnly(false, false));
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(DynamicParent(Character->Body->GetMaterial(0), TEXT("SkinDynamic_")), OwnSkin);
		EXPECT_EQ(Counter->SkinTextureMissing, bTable ? 1 : 0);
	}
}

namespace
{
// The cases fill this by position, so the order of the members matters: FHeadFeatures{false, true}
// means a beard cap and nothing else.
struct FHeadFeatures
{
	bool bBeard = false;
	bool bBeardCapOnly = false;
	bool bFreckles = false;
	bool bHair = false;
	bool bScars = false;
	bool bPaint = false;
};
// The cap-only flag stays false here because the beard mesh already accounts for the key's B.
const FHeadFeatures AllHeadFeatures{true, false, true, true, true, true};
const FHeadFeatures NoHeadFeatures{};
} // namespace

// Adds six head variants to the settings and can tell which of them a spawned head wears. The
// letters of a key keep one order, b f h s w p, with the unused ones left out.
class FAppearanceHeadVariantTest : public FAppearanceMaterialsTest
{
protected:
	void SetUp() override
	{
		FAppearanceMaterialsTest::SetUp();
		// Written in lower case: keys compare ignoring case.
		for (const TCHAR* Key : {TEXT("bfhswp"), TEXT("bfhsp"), TEXT("bhp"), TEXT("w"), TEXT("bw"), TEXT("hp")})
		{
			Variants.Add(FString(Key).ToUpper(), Assets.MakeMaterialInstance(*(FString(TEXT("MI_Head_")) + Key)));
			Settings->HeadMaterials.Map.Add(Key, Variants[FString(Key).ToUpper()]);
		}
	}

	// Turns the flags into asset data: a freckles amount above zero, a scar entry, a paint mask,
	// and hair or beard meshes. The skin slot comes first on the mesh because WornKey reads slot
	// 0.
	AAppearanceTestCharacter* SpawnHead(const FHeadFeatures& Features, FName SkinSlot, const std::function<void(UCharacterAppearanceComponent*)>& Extra = nullptr)
	{
		UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
		Head->Head = Assets.MakeMesh(TEXT("SK_Head_Anna"), {SkinSlot, FName(TEXT("Teeth"))});
		Head->FrecklesAmount = Features.bFreckles ? 0.5f : 0.0f;
		if (Features.bScars)
		{
			Head->Scar = {2};
		}
		if (Features.bPaint)
		{
			Head->PaintMask = MakeTexture(TEXT("T_Paint"));
		}
		UCharacterDataAsset* Hair = MakeHairOnly(Features.bHair, Features.bBeard);
		if (Features.bBeardCapOnly)
		{
			Hair->BeardCap = MakeTexture(TEXT("T_BeardCap"));
		}
		return Spawn(Assets.MakeBody(TEXT("Body")), Head, Hair, Extra);
	}

	// The key whose variant the head's skin slot wears; empty when it keeps the mesh's own.
	FString WornKey(const AAppearanceTestCharacter* Character) const
	{
		// Null when slot 0 holds no such instance; then no variant matches and the mesh's own
		// material is compared below.
		const UMaterialInterface* Parent = DynamicParent(Character->HeadMesh->GetMaterial(0), TEXT("SkinDynamic_"));
		for (const TPair<FString, UMaterialInstanceConstant*>& Variant : Variants)
		{
			if (Variant.Value == Parent)
			{
				return Variant.Key;
			}
		}
		const USkeletalMesh* Mesh = Character->HeadMesh->GetSkeletalMeshAsset();
		// "<other>" keeps an unexpected material from being taken for the empty key.
		return Character->HeadMesh->GetMaterial(0) == Mesh->GetMaterials()[0].MaterialInterface ? FString() : FString(TEXT("<other>"));
	}

	TMap<FString, UMaterialInstanceConstant*> Variants;
};

// Plain, LOD0 and LOD1 slots use all letters, LOD2 drops W, and LOD3 keeps only B, H and P. W
// needs no feature: a bare head at LOD0 gives "W". The LOD4 case has hair and paint, and an "hp"
// variant exists, so its empty result shows that no variant is chosen there at all. "SkinFace" has
// no level that can be read from it, which raises the event.
TEST_F(FAppearanceHeadVariantTest, TheVariantKeyFollowsTheFeaturesAndTheSlotsLevelOfDetail)
{
	const struct
	{
		const TCHAR* Slot;
		FHeadFeatures Features;
		const TCHAR* Key;
		int32 LODMissing;
	} Cases[] = {
		{TEXT("Skin"), AllHeadFeatures, TEXT("BFHSWP"), 0},
		{TEXT("skin_LOD1"), AllHeadFeatures, TEXT("BFHSWP"), 0},
		{TEXT("Skin_LOD2"), AllHeadFeatures, TEXT("BFHSP"), 0},
		{TEXT("Skin_LOD3"), AllHeadFeatures, TEXT("BHP"), 0},
		{TEXT("Skin_LOD5"), AllHeadFeatures, TEXT(""), 0},
		{TEXT("Skin_LOD0"), NoHeadFeatures, TEXT("W"), 0},
		{TEXT("Skin_LOD2"), NoHeadFeatures, TEXT(""), 0},
		{TEXT("Skin_LOD1"), FHeadFeatures{false, true}, TEXT("BW"), 0},
		{TEXT("Skin_LOD4"), FHeadFeatures{false, false, false, true, false, true}, TEXT(""), 0},
		{TEXT("SkinFace"), AllHeadFeatures, TEXT(""), 1},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Slot);
		Counter->LODSlotMissing = 0;
		AAppearanceTestCharacter* Character = SpawnHead(Case.Features, FName(Case.Slot));
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(WornKey(Character), FString(Case.Key));
		EXPECT_EQ(Counter->LODSlotMissing, Case.LODMissing);
		const USkeletalMesh* Mesh = Character->HeadMesh->GetSkeletalMeshAsset();
		EXPECT_EQ(Character->HeadMesh->GetMaterial(1), Mesh->GetMaterials()[1].MaterialInterface) << "other slots wear the mesh's own";
	}
}

TEST_F(FAppearanceHeadVariantTest, ACutsceneForcingTheFinestDetailChoosesTheLOD0Variant)
{
	AGameStateBase* GameState = World->GetWorld()->GetGameState();
	// A missing game state also ends as null, so the one assertion below covers both.
	UCutsceneManager* Cutscenes = GameState ? GameState->FindComponentByClass<UCutsceneManager>() : nullptr;
	ASSERT_NE(Cutscenes, nullptr);
	// The flag is set before the component registers. Until the cutscene starts, the slot's own
	// LOD3 still decides the key.
	AAppearanceTestCharacter* Character = SpawnHead(AllHeadFeatures, FName(TEXT("Skin_LOD3")), [](UCharacterAppearanceComponent* A) { A->bCutsceneForceLOD0 = true; });
	ASSERT_NE(Character, nullptr);
	EXPECT_EQ(WornKey(Character), FString(TEXT("BHP")));
	Cutscenes->NotifySubscribersAboutCutsceneState(true);
	EXPECT_EQ(WornKey(Character), FString(TEXT("BFHSWP")));
	Cutscenes->NotifySubscribersAboutCutsceneState(false);
	EXPECT_EQ(WornKey(Character), FString(TEXT("BHP")));
}
