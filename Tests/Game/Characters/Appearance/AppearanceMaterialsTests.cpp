// The appearance's material steps: body skin instances and their skin-colour texture, the head
// variant chosen by features and level of detail, the head skin's parameters, eyes, hair and beard
// shading, and the missing-data events.

#include "AppearanceMaterialsTestTypes.h"
#include "AppearanceTestSupport.h"

#include "Characters/Components/Appearance/EyebrowSettings.h"
#include "Characters/Components/Appearance/HairBeardCaps.h"
#include "Characters/Components/Appearance/SkinTextureRow.h"
#include "Engine/DataTable.h"
#include "Engine/Texture2D.h"
#include "GameFramework/GameStateBase.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace
{
float MaterialScalar(const UMaterialInterface* Material, const TCHAR* Name)
{
	// The getter leaves Value alone when the material has no such parameter, so an absent scalar
	// reads as -1000 and fails a comparison instead of passing as a plausible 0.
	float Value = -1000.0f;
	Material->GetScalarParameterValue(FMaterialParameterInfo(Name), Value);
	return Value;
}

FLinearColor MaterialVector(const UMaterialInterface* Material, const TCHAR* Name)
{
	// Same idea as the scalar sentinel: no colour in these tests has negative channels, so -1 in
	// all four means the parameter was not found. The hair test relies on this to prove an
	// absence.
	FLinearColor Value(-1.0f, -1.0f, -1.0f, -1.0f);
	Material->GetVectorParameterValue(FMaterialParameterInfo(Name), Value);
	return Value;
}

UTexture* MaterialTexture(const UMaterialInterface* Material, const TCHAR* Name)
{
	// Null stands both for a parameter that is absent and for one that holds no texture; callers
	// cannot tell the two apart.
	UTexture* Value = nullptr;
	Material->GetTextureParameterValue(FMaterialParameterInfo(Name), Value);
	return Value;
}

// The parent of a dynamic instance made from Name's prefix, or null when Material is not one.
const UMaterialInterface* DynamicParent(const UMaterialInterface* Material, const TCHAR* NamePrefix)
{
	const UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material);
	// StartsWith ignores case unless told otherwise, so the explicit mode makes the prefix exact.
	// The name check also tells apart instances made for skin, eyes, hair and beard, which all
	// share one class.
	if (!Dynamic || !Dynamic->GetName().StartsWith(NamePrefix, ESearchCase::CaseSensitive))
	{
		return nullptr;
	}
	return Dynamic->GetParent();
}
} // namespace

// Fixture for tests that edit the shared appearance settings. SetUp copies the three settings that
// the tests overwrite and TearDown puts them back, so a table or head map made for one test does
// not reach the next. A test that changes another setting must save and restore it here too.
class FAppearanceMaterialsTest : public FAppearanceTest
{
protected:
	void SetUp() override
	{
		FAppearanceTest::SetUp();
		SavedHeadMaterials = Settings->HeadMaterials;
		SavedSkinTable = Settings->SkinTextureDataTable;
		SavedCapsTable = Settings->HairBeardsCapsDataTable;
		// Dynamic delegates refer to their target weakly, so the strong pointer is what keeps the
		// counter from being garbage collected while a character may still broadcast to it.
		Counter.Reset(NewObject<UAppearanceMissingDataCounter>());
	}

	void TearDown() override
	{
		// GoogleTest runs TearDown even after a failed ASSERT has left the test body early, so the
		// settings are restored on that path as well. This happens before the base class tears
		// down its own state.
		Settings->HeadMaterials = SavedHeadMaterials;
		Settings->SkinTextureDataTable = SavedSkinTable;
		Settings->HairBeardsCapsDataTable = SavedCapsTable;
		FAppearanceTest::TearDown();
	}

	template<class Row>
	UDataTable* MakeTable()
	{
		// RowStruct has to be set before the first AddRow, because the table uses it to allocate
		// and copy rows. Row must therefore be the type of the rows added later.
		UDataTable* Table = NewObject<UDataTable>(Assets.Keeper.Get());
		Table->RowStruct = Row::StaticStruct();
		return Table;
	}

	UTexture2D* MakeTexture(const TCHAR* Name) const
	{
		// Tests ask for the same base name repeatedly, for instance T_Paint once per painted head.
		// A unique name avoids reusing an existing object under the same outer, so the final name
		// may carry a number suffix.
		return NewObject<UTexture2D>(Assets.Keeper.Get(), MakeUniqueObjectName(Assets.Keeper.Get(), UTexture2D::StaticClass(), FName(Name)));
	}

	// The assembled character, with the missing-data events counted from registration on.
	AAppearanceTestCharacter* Spawn(UCharacterDataAsset* Body, UCharacterDataAsset* Head, UCharacterDataAsset* Hair,
		const std::function<void(UCharacterAppearanceComponent*)>& Extra = nullptr)
	{
		UAppearanceMissingDataCounter* Events = Counter.Get();
		// Extra is captured by reference, so this callback must run before Spawn returns. Events
		// is a plain pointer copy; Counter owns the object.
		return SpawnAssembled(Body, Head, Hair, [Events, &Extra](UCharacterAppearanceComponent* Appearance)
		{
			Appearance->OnSkinTextureMissing.AddDynamic(Events, &UAppearanceMissingDataCounter::OnSkinTextureMissing);
			Appearance->OnMaterialLODSlotMissing.AddDynamic(Events, &UAppearanceMissingDataCounter::OnMaterialLODSlotMissing);
			// An empty std::function converts to false, which covers the default argument; calling
			// it would be an error. The handlers are bound first, so events raised by Extra's
			// changes are counted too.
			if (Extra)
			{
				Extra(Appearance);
			}
		});
	}

	// A hair asset with only hair and beard meshes (or none).
	UCharacterDataAsset* MakeHairOnly(bool bHair, bool bBeard) const
	{
		// Starts from a full hair asset and clears slots, so a test sees no hat, addon or face
		// wear. The two flags also steer the head variant, since hair and beard meshes add the
		// letters H and B to its key.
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

	TStrongObjectPtr<UAppearanceMissingDataCounter> Counter;
	// Copies by value, taken in SetUp before a test touches the settings.
	FHeadMapStruct SavedHeadMaterials;
	FDataTableStruct SavedSkinTable;
	FDataTableStruct SavedCapsTable;
};

// The component looks for the row that holds the skin's current BaseColor in either column, then
// takes that row's white or black texture according to the head's bIsBlack. The head also supplies
// the tint values that the body skin must carry.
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

	// LightB with a black head finds row B and becomes DarkB; DarkA with a white head goes back to
	// LightA. DarkB is already right and stays. Unknown is in neither row, so it is kept and the
	// missing event fires once.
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
		// One counter serves all the cases, so it is zeroed to make Missing a count per case.
		Counter->SkinTextureMissing = 0;
		UCharacterDataAsset* Body = Assets.MakeBody(TEXT("Body"));
		UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
		Head->bIsBlack = Case.bIsBlack;
		Head->Melanin = 0.3f;
		Head->Blush = 0.2f;
		Head->HeadSkinTone = 0.7f;
		// The starting texture is written on the mesh's own constant instance, which then becomes
		// the parent of the dynamic one. The EditorOnly setters used here exist just in editor
		// builds.
		UMaterialInstanceConstant* OwnSkin = Cast<UMaterialInstanceConstant>(Body->BaseSkeletal->GetMaterials()[0].MaterialInterface);
		OwnSkin->SetTextureParameterValueEditorOnly(FMaterialParameterInfo(TEXT("BaseColor")), Case.Texture);
		UMaterialInstanceConstant* Cloth = Assets.MakeMaterialInstance(TEXT("Denim"));
		// List position is the slot index: the skin goes to slot 0 and the cloth to slot 1.
		Body->BaseMaterials = {OwnSkin, Cloth};
		// The lower body's list replaces its skin material: that one goes on untouched.
		Body->LowerBody = Assets.MakeMesh(TEXT("Legs"), {FName(TEXT("SkinLegs")), FName(TEXT("Socks"))});
		UMaterialInstanceConstant* Stockings = Assets.MakeMaterialInstance(TEXT("Stockings"));
		// One entry for a mesh with two slots: slot 0 takes the stockings and slot 1 falls back to
		// the mesh's material.
		Body->LowerBodyMaterials = {Stockings};

		AAppearanceTestCharacter* Character = Spawn(Body, Head, MakeHairOnly(false, false));
		ASSERT_NE(Character, nullptr);
		UMaterialInterface* Skin = Character->Body->GetMaterial(0);
		// The worn skin must be a dynamic child of OwnSkin, so the tint lands on this character's
		// instance and not on the shared asset.
		EXPECT_EQ(DynamicParent(Skin, TEXT("SkinDynamic_")), OwnSkin);
		EXPECT_FLOAT_EQ(MaterialScalar(Skin, TEXT("Melanin")), 0.3f);
		EXPECT_FLOAT_EQ(MaterialScalar(Skin, TEXT("Blush")), 0.2f);
		EXPECT_FLOAT_EQ(MaterialScalar(Skin, TEXT("SkinTone")), 0.7f);
		EXPECT_EQ(MaterialTexture(Skin, TEXT("BaseColor")), Case.Expected);
		// Cloth is compared directly, which proves that a slot without skin is not wrapped in a
		// dynamic instance.
		EXPECT_EQ(Character->Body->GetMaterial(1), Cloth);
		EXPECT_EQ(Character->Bottom->GetMaterial(0), Stockings);
		EXPECT_EQ(Character->Bottom->GetMaterial(1), Body->LowerBody->GetMaterials()[1].MaterialInterface) << "past the list's end";
		EXPECT_EQ(Counter->SkinTextureMissing, Case.Missing);
	}
}

TEST_F(FAppearanceMaterialsTest, AnEmptySkinTableReportsTheTextureMissingAndNoTableSaysNothing)
{
	// An empty table is searched without a match and raises one event; a null table means there is
	// nothing to search, so no event is raised. The skin still gets its dynamic instance both
	// times.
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
// Which features a test head has. The cases fill this by position, so the field order matters:
// {false, true} means a beard cap without a beard mesh. Moving or inserting a field would silently
// change what they test.
struct FHeadFeatures
{
	bool bBeard = false;
	// Sets a beard cap texture on the hair asset with no beard mesh, to show that the cap alone is
	// enough for the letter B.
	bool bBeardCapOnly = false;
	bool bFreckles = false;
	bool bHair = false;
	bool bScars = false;
	bool bPaint = false;
};
const FHeadFeatures AllHeadFeatures{true, false, true, true, true, true};
const FHeadFeatures NoHeadFeatures{};
} // namespace

// Fixture for the head skin. It registers a small set of variants under letter keys, spawns heads
// with chosen features and reads back which variant was picked by comparing parent pointers.
class FAppearanceHeadVariantTest : public FAppearanceMaterialsTest
{
protected:
	void SetUp() override
	{
		// Must run before the map is changed: the base class saves HeadMaterials here, and a later
		// save would capture the test variants and restore them into the settings.
		FAppearanceMaterialsTest::SetUp();
		// Written in lower case: keys compare ignoring case.
		for (const TCHAR* Key : {TEXT("bfhswp"), TEXT("bfhsp"), TEXT("bhp"), TEXT("w"), TEXT("bw"), TEXT("hp")})
		{
			// The same instance goes into both maps, so WornKey can turn a worn material back into
			// its key.
			Variants.Add(FString(Key).ToUpper(), Assets.MakeMaterialInstance(*(FString(TEXT("MI_Head_")) + Key)));
			Settings->HeadMaterials.Map.Add(Key, Variants[FString(Key).ToUpper()]);
		}
	}

	AAppearanceTestCharacter* SpawnHead(const FHeadFeatures& Features, FName SkinSlot, const std::function<void(UCharacterAppearanceComponent*)>& Extra = nullptr)
	{
		UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
		// The caller's name goes on slot 0, where the level of detail is read from. Teeth on slot
		// 1 is the control that must stay untouched.
		Head->Head = Assets.MakeMesh(TEXT("SK_Head_Anna"), {SkinSlot, FName(TEXT("Teeth"))});
		// Freckles have no flag of their own: an amount of 0 turns the feature off and 0.5 turns
		// it on.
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
		const UMaterialInterface* Parent = DynamicParent(Character->HeadMesh->GetMaterial(0), TEXT("SkinDynamic_"));
		for (const TPair<FString, UMaterialInstanceConstant*>& Variant : Variants)
		{
			if (Variant.Value == Parent)
			{
				return Variant.Key;
			}
		}
		const USkeletalMesh* Mesh = Character->HeadMesh->GetSkeletalMeshAsset();
		// No variant matched. The mesh's own material gives an empty key, while anything else
		// gives a marker that equals no expected key, so a wrong material cannot pass as an
		// unchanged slot.
		return Character->HeadMesh->GetMaterial(0) == Mesh->GetMaterials()[0].MaterialInterface ? FString() : FString(TEXT("<other>"));
	}

	TMap<FString, UMaterialInstanceConstant*> Variants;
};

TEST_F(FAppearanceHeadVariantTest, TheVariantKeyFollowsTheFeaturesAndTheSlotsLevelOfDetail)
{
	// The slot's suffix limits the letters: LOD 0 and 1, or no suffix, allow all six; LOD 2 drops
	// W, and LOD 3 also drops F and S. Without features LOD 0 still gives W, but LOD 2 leaves no
	// letters and so no variant. At LOD 4 hair and paint choose nothing although HP is registered.
	// SkinFace has no readable level, so it raises the event.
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
	UCutsceneManager* Cutscenes = GameState ? GameState->FindComponentByClass<UCutsceneManager>() : nullptr;
	ASSERT_NE(Cutscenes, nullptr);
	// The flag is set during registration, through Extra. The slot is named LOD3, so without a
	// cutscene all features give BHP.
	AAppearanceTestCharacter* Character = SpawnHead(AllHeadFeatures, FName(TEXT("Skin_LOD3")), [](UCharacterAppearanceComponent* A) { A->bCutsceneForceLOD0 = true; });
	ASSERT_NE(Character, nullptr);
	EXPECT_EQ(WornKey(Character), FString(TEXT("BHP")));
	// The same character changes its material on each notification without being spawned again:
	// true treats the LOD3 slot as LOD 0, and false must bring the slot's own level back.
	Cutscenes->NotifySubscribersAboutCutsceneState(true);
	EXPECT_EQ(WornKey(Character), FString(TEXT("BFHSWP")));
	Cutscenes->NotifySubscribersAboutCutsceneState(false);
	EXPECT_EQ(WornKey(Character), FString(TEXT("BHP")));
}

// Gives almost every input a distinct value, so a parameter fed from the wrong field shows up.
// Values come from the head asset, the hair asset, the mesh's own skin, an eyebrow row and the cap
// table, and all end on one dynamic instance.
TEST_F(FAppearanceHeadVariantTest, TheHeadSkinCarriesTheHeadsHairsAndCapsValues)
{
	UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
	Head->Head = Assets.MakeMesh(TEXT("SK_Head_Anna"), {FName(TEXT("Skin")), FName(TEXT("Eyes"))});
	UMaterialInstanceConstant* OwnSkin = Cast<UMaterialInstanceConstant>(Head->Head->GetMaterials()[0].MaterialInterface);
	UTexture2D* BaseColor = MakeTexture(TEXT("T_Anna_D"));
	UTexture2D* Normal = MakeTexture(TEXT("T_Anna_N"));
	UTexture2D* Detail = MakeTexture(TEXT("T_Anna_Detail"));
	OwnSkin->SetTextureParameterValueEditorOnly(FMaterialParameterInfo(TEXT("BaseColor")), BaseColor);
	OwnSkin->SetTextureParameterValueEditorOnly(FMaterialParameterInfo(TEXT("Normal")), Normal);
	OwnSkin->SetTextureParameterValueEditorOnly(FMaterialParameterInfo(TEXT("Detail")), Detail);
	// The base for the eyebrow strength: 2.0 from the source skin plus
	// AdditionalEyebrowsPowerChange of 0.25 gives the 2.25 expected below.
	OwnSkin->SetScalarParameterValueEditorOnly(FMaterialParameterInfo(TEXT("EyebrowNormalPower")), 2.0f);
	Head->Melanin = 0.4f;
	Head->HeadRoughness = 0.6f;
	Head->Wrinkles = 3.0f;
	Head->FrecklesAmount = 0.5f;
	Head->FrecklesToneShift = 0.25f;
	Head->ScarType = EScarType::Healed;
	// Each number switches on the scalar Scar_N. 260 is expected to light Scar_4, as when just the
	// low byte is kept: 260 - 256 = 4. The other scars checked stay at 0.
	Head->Scar = {3, 260};
	Head->PaintMask = MakeTexture(TEXT("T_Paint"));
	// GB puts the opacity in the G and B masks and leaves R at 0, hence 0, 0.5 and 0.5 below.
	Head->PaintChannel = EMaskChannel::GB;
	Head->PaintOpacity = 0.5f;
	Head->PaintG = FLinearColor(0.1f, 0.2f, 0.3f, 1.0f);
	Head->PaintGRough = 0.9f;
	Head->AdditionalEyebrowsOffset = 0.5f;
	Head->AdditionalEyebrowsPowerChange = 0.25f;
	UTexture2D* Brows = MakeTexture(TEXT("T_Brows_Thick"));
	UDataTable* BrowTable = MakeTable<FEyebrowSettings>();
	FEyebrowSettings BrowRow;
	BrowRow.EyebrowsTexture2D = Brows;
	// The row's 2.0 plus AdditionalEyebrowsOffset of 0.5 gives the expected EyebrowSwap of 2.5.
	BrowRow.EyebrowSwapValue = 2.0f;
	BrowTable->AddRow(TEXT("Thick"), BrowRow);
	Head->EyebrowsOverrideDataTable.DataTable = BrowTable;
	Head->EyebrowsOverrideDataTable.RowName = TEXT("Thick");

	UCharacterDataAsset* Hair = MakeHairOnly(true, true);
	Hair->EyebrowColor = FLinearColor(0.3f, 0.2f, 0.1f, 1.0f);
	Hair->HairColorCap = FLinearColor(0.5f, 0.4f, 0.3f, 1.0f);
	Hair->BeardColor = FLinearColor(0.2f, 0.2f, 0.2f, 1.0f);
	// Rows match by name containment, in table order; a row without a mesh is passed over.
	UTexture2D* HairMask = MakeTexture(TEXT("T_HairCap"));
	UTexture2D* BeardMask = MakeTexture(TEXT("T_BeardCap"));
	UDataTable* Caps = MakeTable<FHairBeardCaps>();
	// Added first and given a wrong mask, so a search that accepted a row without a mesh would
	// return T_Wrong and fail the mask checks.
	FHairBeardCaps NoMesh;
	NoMesh.Mask = MakeTexture(TEXT("T_Wrong"));
	FHairBeardCaps HairCap;
	// The row's mesh name contains the worn mesh's name, not the other way round: here it has a
	// suffix. The beard row adds a prefix and upper case, so the match must also ignore case.
	HairCap.Mesh = Assets.MakeMesh(*(Hair->Hair->GetName() + TEXT("_Long")));
	HairCap.Mask = HairMask;
	HairCap.bHasGChannel = true;
	FHairBeardCaps BeardCap;
	BeardCap.Mesh = Assets.MakeMesh(*(FString(TEXT("X_")) + Hair->Beard->GetName().ToUpper()));
	BeardCap.Mask = BeardMask;
	BeardCap.bHasRChannel = true;
	BeardCap.bHasBChannel = true;
	Caps->AddRow(TEXT("NoMesh"), NoMesh);
	Caps->AddRow(TEXT("Hair"), HairCap);
	Caps->AddRow(TEXT("Beard"), BeardCap);
	Settings->HairBeardsCapsDataTable.DataTable = Caps;

	AAppearanceTestCharacter* Character = Spawn(Assets.MakeBody(TEXT("Body")), Head, Hair);
	ASSERT_NE(Character, nullptr);
	const UMaterialInterface* Skin = Character->HeadMesh->GetMaterial(0);
	// Beard, freckles, hair, scars and paint are all present and the slot has no suffix, which
	// gives the full key. This is an ASSERT because the checks below all read from this instance.
	ASSERT_EQ(DynamicParent(Skin, TEXT("SkinDynamic_")), Variants[TEXT("BFHSWP")]);

	// The cap masks follow the rows' channel flags: the hair row has just G, giving 0, 1, 0, and
	// the beard row has R and B, giving 1, 0, 1.
	const struct
	{
		const TCHAR* Name;
		float Value;
	} Scalars[] = {
		{TEXT("Melanin"), 0.4f}, {TEXT("RoughnessMultiply"), 0.6f}, {TEXT("WrinklesIntensity"), 3.0f}, {TEXT("Freckles"), 0.5f},
		{TEXT("FrecklesToneShift"), 0.25f}, {TEXT("EyebrowSwap"), 2.5f}, {TEXT("EyebrowNormalPower"), 2.25f}, {TEXT("ScarType"), 3.0f},
		{TEXT("Scar_1"), 0.0f}, {TEXT("Scar_2"), 0.0f}, {TEXT("Scar_3"), 1.0f}, {TEXT("Scar_4"), 1.0f}, {TEXT("Scar_5"), 0.0f}, {TEXT("Scar_8"), 0.0f},
		{TEXT("HairCap_Mask_R"), 0.0f}, {TEXT("HairCap_Mask_G"), 1.0f}, {TEXT("HairCap_Mask_B"), 0.0f},
		{TEXT("Beard_Mask_R"), 1.0f}, {TEXT("Beard_Mask_G"), 0.0f}, {TEXT("Beard_Mask_B"), 1.0f},
		{TEXT("Facepaint_Mask_R"), 0.0f}, {TEXT("Facepaint_Mask_G"), 0.5f}, {TEXT("Facepaint_Mask_B"), 0.5f},
		{TEXT("FP_Roughness_02"), 0.9f}, {TEXT("FP_NormalTile"), 4.0f},
	};
	for (const auto& Scalar : Scalars)
	{
		EXPECT_FLOAT_EQ(MaterialScalar(Skin, Scalar.Name), Scalar.Value) << Scalar.Name;
	}
	EXPECT_EQ(MaterialVector(Skin, TEXT("EyebrowColor")), Hair->EyebrowColor);
	EXPECT_EQ(MaterialVector(Skin, TEXT("HairCapColor")), Hair->HairColorCap);
	EXPECT_EQ(MaterialVector(Skin, TEXT("BeardColor")), Hair->BeardColor);
	EXPECT_EQ(MaterialVector(Skin, TEXT("FP_Color_02")), Head->PaintG);
	EXPECT_EQ(MaterialTexture(Skin, TEXT("EyebrowsTex")), Brows);
	EXPECT_EQ(MaterialTexture(Skin, TEXT("HairCap_Mask")), HairMask);
	EXPECT_EQ(MaterialTexture(Skin, TEXT("Beard_Mask")), BeardMask);
	EXPECT_EQ(MaterialTexture(Skin, TEXT("FP_Mask")), Head->PaintMask);
	EXPECT_EQ(MaterialTexture(Skin, TEXT("BaseColor")), BaseColor);
	EXPECT_EQ(MaterialTexture(Skin, TEXT("Normal")), Normal);
	EXPECT_EQ(MaterialTexture(Skin, TEXT("Detail")), nullptr) << "only the base colour, normal and ORMC textures are copied";

	// The beard cap stays on the shared hair asset.
	EXPECT_EQ(Hair->BeardCap, BeardMask);
	// The channel flags are written to the asset along with the mask, so a character that uses the
	// same hair asset later sees them too.
	EXPECT_TRUE(Hair->bBeardCapR);
	EXPECT_FALSE(Hair->bBeardCapG);
	EXPECT_TRUE(Hair->bBeardCapB);

	FHairBeardCaps Found;
	// Asks the lookup directly: it returns true and fills Found on a match, and returns false for
	// a mesh whose name is in no row.
	EXPECT_TRUE(Character->Appearance->FindHairOrBeardCap(Hair->Hair, Found));
	EXPECT_EQ(Found.Mask.Get(), HairMask);
	EXPECT_FALSE(Character->Appearance->FindHairOrBeardCap(Assets.MakeMesh(TEXT("SK_Bald")), Found));
}

TEST_F(FAppearanceHeadVariantTest, WithoutAnEyebrowRowTheSkinKeepsTheSourcesEyebrows)
{
	UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
	Head->Head = Assets.MakeMesh(TEXT("SK_Head_Anna"), {FName(TEXT("Skin"))});
	Head->AdditionalEyebrowsOffset = 0.5f;
	UTexture2D* Brows = MakeTexture(TEXT("T_Brows_Own"));
	UMaterialInstanceConstant* Override = Assets.MakeMaterialInstance(TEXT("MI_Skin_Override"));
	Override->SetTextureParameterValueEditorOnly(FMaterialParameterInfo(TEXT("EyebrowsTex")), Brows);
	Override->SetScalarParameterValueEditorOnly(FMaterialParameterInfo(TEXT("EyebrowSwap")), 1.5f);
	// This material replaces the mesh's own skin as the source of the copied values; it is not
	// worn itself, as the slot still gets a child of variant W.
	Head->OverrideSkinTexture = Override;
	AAppearanceTestCharacter* Character = Spawn(Assets.MakeBody(TEXT("Body")), Head, MakeHairOnly(false, false));
	ASSERT_NE(Character, nullptr);
	const UMaterialInterface* Skin = Character->HeadMesh->GetMaterial(0);
	ASSERT_EQ(DynamicParent(Skin, TEXT("SkinDynamic_")), Variants[TEXT("W")]);
	EXPECT_EQ(MaterialTexture(Skin, TEXT("EyebrowsTex")), Brows);
	// With an offset of 0.5 the result would be 2.0 if it were added to the source's value; it
	// must stay at 1.5.
	EXPECT_FLOAT_EQ(MaterialScalar(Skin, TEXT("EyebrowSwap")), 1.5f) << "the offset only adds to a row's value";
}

TEST_F(FAppearanceHeadVariantTest, TheOverrideHeadMaterialEndsOnTheSkinSlotAndTheEyesFollowTheDrugs)
{
	for (const bool bOnDrugs : {false, true})
	{
		SCOPED_TRACE(bOnDrugs);
		UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
		Head->Head = Assets.MakeMesh(TEXT("SK_Head_Anna"), {FName(TEXT("Skin")), FName(TEXT("Eyes"))});
		UMaterialInstanceConstant* Override = Assets.MakeMaterialInstance(TEXT("MI_Head_Override"));
		Head->OverrideHeadMaterial = Override;
		Head->bOnDrugs = bOnDrugs;
		Head->EyeIrisScale = 0.2f;
		AAppearanceTestCharacter* Character = Spawn(Assets.MakeBody(TEXT("Body")), Head, MakeHairOnly(false, false));
		ASSERT_NE(Character, nullptr);
		// The override is worn as it is, with no dynamic child, even though variant W is
		// registered for this head.
		EXPECT_EQ(Character->HeadMesh->GetMaterial(0), Override);
		const UMaterialInterface* Eyes = Character->HeadMesh->GetMaterial(1);
		// The eye slot is still processed when the head material is overridden, and its instance
		// keeps the mesh's eye material as parent.
		EXPECT_EQ(DynamicParent(Eyes, TEXT("EyeDynamic")), Head->Head->GetMaterials()[1].MaterialInterface);
		// One pupil value feeds both pupil parameters, chosen by bOnDrugs; the sclera tint is
		// chosen by the same flag, while the iris and centre scales do not depend on it.
		const float Pupil = bOnDrugs ? Head->PupilScaleOnDrugs : Head->PupilScaleNotOnDrugs;
		EXPECT_FLOAT_EQ(MaterialScalar(Eyes, TEXT("PupilScale")), Pupil);
		EXPECT_FLOAT_EQ(MaterialScalar(Eyes, TEXT("PupilScale2")), Pupil);
		EXPECT_FLOAT_EQ(MaterialScalar(Eyes, TEXT("ScaleByCenter")), Head->EyeCenterScale);
		EXPECT_FLOAT_EQ(MaterialScalar(Eyes, TEXT("Iris UV Radius")), 0.2f);
		EXPECT_EQ(MaterialVector(Eyes, TEXT("ScleraTint")), bOnDrugs ? Head->ScleraTintColorOnDrugs : Head->ScleraTintColorNotOnDrugs);
	}
}

TEST_F(FAppearanceMaterialsTest, HairAndBeardGetTheirOwnShading)
{
	UCharacterDataAsset* Hair = MakeHairOnly(true, true);
	// Two slots with different names show that hair shading is applied by slot index and is not
	// limited to a slot called Strands.
	Hair->Hair = Assets.MakeMesh(TEXT("SK_Hair_Bun"), {FName(TEXT("Strands")), FName(TEXT("Tie"))});
	Hair->Beard = Assets.MakeMesh(TEXT("SK_Beard_Full"), {FName(TEXT("Strands"))});
	Hair->HairColorTip = FLinearColor(0.9f, 0.8f, 0.1f, 1.0f);
	Hair->BeardColorTip = FLinearColor(0.1f, 0.1f, 0.1f, 1.0f);
	Hair->BeardColor = FLinearColor(0.3f, 0.1f, 0.0f, 1.0f);
	AAppearanceTestCharacter* Character = Spawn(Assets.MakeBody(TEXT("Body")), Assets.MakeHead(TEXT("Anna")), Hair);
	ASSERT_NE(Character, nullptr);

	for (const int32 Slot : {0, 1})
	{
		const UMaterialInterface* Strands = Character->HairMesh->GetMaterial(Slot);
		// Each slot keeps its own mesh material as parent, so the two instances must not share
		// one.
		EXPECT_EQ(DynamicParent(Strands, TEXT("HairDynamic_")), Hair->Hair->GetMaterials()[Slot].MaterialInterface);
		EXPECT_FLOAT_EQ(MaterialScalar(Strands, TEXT("Brightness")), Hair->HairBrightness);
		EXPECT_FLOAT_EQ(MaterialScalar(Strands, TEXT("VertexColorStrength")), Hair->HairVertColStr);
		EXPECT_EQ(MaterialVector(Strands, TEXT("TipColor")), Hair->HairColorTip);
		EXPECT_EQ(MaterialVector(Strands, TEXT("BeardColor")), FLinearColor(-1.0f, -1.0f, -1.0f, -1.0f)) << "hair has no beard colour";
	}
	const UMaterialInterface* Beard = Character->BeardMesh->GetMaterial(0);
	// The beard takes its tip, roughness and hue from the beard fields of the same hair asset, and
	// unlike hair it also gets BeardColor.
	EXPECT_EQ(DynamicParent(Beard, TEXT("BeardDynamic_")), Hair->Beard->GetMaterials()[0].MaterialInterface);
	EXPECT_FLOAT_EQ(MaterialScalar(Beard, TEXT("Roughness")), Hair->BeardRoughness);
	EXPECT_FLOAT_EQ(MaterialScalar(Beard, TEXT("RandomHue")), Hair->BeardRandomHue);
	EXPECT_EQ(MaterialVector(Beard, TEXT("TipColor")), Hair->BeardColorTip);
	EXPECT_EQ(MaterialVector(Beard, TEXT("BeardColor")), Hair->BeardColor);
}
