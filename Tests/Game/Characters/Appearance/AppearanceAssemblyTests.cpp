// Assembling a character: the slots found by tags (with the main-mesh fallback), the pose links
// between the parts, the order and mesh rules of applying the data, morph targets, the body-type
// scale and the material lists filled from meshes.

#include "AppearanceTestSupport.h"

#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"

// The setup callback assigns no data asset, so the slot lookup and the pose links tested here come
// only from the components' tags and anim classes.
TEST_F(FAppearanceTest, SlotsAreFoundByTagsAndThePartsFollowTheirLeaders)
{
	AAppearanceTestCharacter* Character = SpawnWith<AAppearanceTestCharacter>([](AAppearanceTestCharacter* C)
	{
		// A part with an animation of its own keeps it: the head is not linked, its beard still is.
		C->HeadMesh->AnimClass = UAppearanceTestAnimInstance::StaticClass();
	});
	ASSERT_NE(Character, nullptr);
	const UCharacterAppearanceComponent* Appearance = Character->Appearance;
	const struct
	{
		EMeshType Type;
		// The addon is a static mesh component and the other parts are skeletal, so the lookup is
		// compared through their common base class.
		UMeshComponent* Expected;
	} Slots[] = {
		{EMeshType::Base, Character->Body},
		{EMeshType::LowerBody, Character->Bottom},
		{EMeshType::Head, Character->HeadMesh},
		{EMeshType::Hair, Character->HairMesh},
		{EMeshType::Hat, Character->HatMesh},
		{EMeshType::Addon, Character->AddonMesh},
		{EMeshType::Beard, Character->BeardMesh},
		{EMeshType::FaceWear, Character->FaceWearMesh},
	};
	for (const auto& Slot : Slots)
	{
		EXPECT_EQ(Appearance->GetMeshOfType(Slot.Type), Slot.Expected) << int32(Slot.Type);
	}

	EXPECT_EQ(Character->Bottom->GetLeaderPoseComponent(), Character->Body);
	// Having its own anim class takes the head out of the body's pose chain, but the beard still
	// hangs on the head and so shows the head's animation. Hair, hat and face wear have no leader
	// even on a character with default settings for them.
	EXPECT_EQ(Character->HeadMesh->GetLeaderPoseComponent(), nullptr);
	EXPECT_EQ(Character->BeardMesh->GetLeaderPoseComponent(), Character->HeadMesh);
	EXPECT_EQ(Character->HairMesh->GetLeaderPoseComponent(), nullptr);
	EXPECT_EQ(Character->HatMesh->GetLeaderPoseComponent(), nullptr);
	EXPECT_EQ(Character->FaceWearMesh->GetLeaderPoseComponent(), nullptr);

	// Without an anim class on the head the full chain appears: the head follows the body and the
	// beard follows the head, not the body directly.
	AAppearanceTestCharacter* Plain = SpawnWith<AAppearanceTestCharacter>();
	EXPECT_EQ(Plain->HeadMesh->GetLeaderPoseComponent(), Plain->Body);
	EXPECT_EQ(Plain->BeardMesh->GetLeaderPoseComponent(), Plain->HeadMesh);
}

// The fallback covers the Base slot alone. The body is found and dressed without a tag, while the
// remaining seven types give null and their meshes stay untouched.
TEST_F(FAppearanceTest, WithoutTagsTheMainMeshIsTheTopOfTheFirstMeshsChain)
{
	UCharacterDataAsset* Body = Assets.MakeBody(TEXT("Body"));
	UCharacterSetDataAsset* Set = Assets.MakeFixedSet(TEXT("Set"), Body, Assets.MakeHead(TEXT("Anna")), Assets.MakeHair(TEXT("Hair")));
	AAppearanceTestUntaggedCharacter* Character = SpawnWith<AAppearanceTestUntaggedCharacter>([Set](AAppearanceTestUntaggedCharacter* C)
	{
		C->Appearance->CharacterDataSet = Set;
	});
	ASSERT_NE(Character, nullptr);
	EXPECT_EQ(Character->Appearance->GetMeshOfType(EMeshType::Base), Character->Body);
	EXPECT_EQ(MeshOf(Character->Body), Body->BaseSkeletal);
	EXPECT_EQ(MeshOf(Character->Jacket), nullptr) << "an untagged mesh gets no part";
	for (EMeshType Type : {EMeshType::LowerBody, EMeshType::Head, EMeshType::Hair, EMeshType::Hat, EMeshType::Addon, EMeshType::Beard, EMeshType::FaceWear})
	{
		EXPECT_EQ(Character->Appearance->GetMeshOfType(Type), nullptr) << int32(Type);
	}

	// Nothing skeletal: no slot at all, and nothing is applied even with every asset there.
	UCharacterDataAsset* Hair = Assets.MakeHair(TEXT("PropHair"));
	// All three assets are set, so a missing asset cannot be the reason for the empty addon.
	// Without a skeletal main mesh even the addon, which is itself static, is not looked up.
	AAppearanceTestProp* Prop = SpawnWith<AAppearanceTestProp>([&](AAppearanceTestProp* P)
	{
		P->Appearance->BodyDataAsset = Body;
		P->Appearance->HeadDataAsset = Assets.MakeHead(TEXT("Bert"));
		P->Appearance->HairDataAsset = Hair;
	});
	EXPECT_EQ(Prop->Appearance->GetMeshOfType(EMeshType::Addon), nullptr);
	EXPECT_EQ(Prop->AddonMesh->GetStaticMesh(), nullptr);
	// Asking for a refresh after the spawn must give the same result as the assembly during it.
	Prop->Appearance->RefreshSetup(false);
	EXPECT_EQ(Prop->AddonMesh->GetStaticMesh(), nullptr);
}

TEST_F(FAppearanceTest, AFixedSetDressesEveryPartWithItsSlotMaterials)
{
	UCharacterDataAsset* Body = Assets.MakeBody(TEXT("Body"));
	UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
	UCharacterDataAsset* Hair = Assets.MakeHair(TEXT("Hair"));
	UMaterialInstanceConstant* HatFelt = Assets.MakeMaterialInstance(TEXT("RedFelt"));
	UMaterialInstanceConstant* Gold = Assets.MakeMaterialInstance(TEXT("RoseGold"));
	UMaterialInstanceConstant* Lens = Assets.MakeMaterialInstance(TEXT("DarkLens"));
	// The hat's list is shorter than its slots: the second slot keeps the mesh's own material.
	Hair->HatMaterials = {HatFelt};
	Hair->AddonMaterials = {Gold};
	Hair->FaceWearMaterials = {Lens};
	AAppearanceTestCharacter* Character = SpawnAssembled(Body, Head, Hair);
	ASSERT_NE(Character, nullptr);
	const UCharacterAppearanceComponent* Appearance = Character->Appearance;
	// The set's three assets are copied into the component's own pointers, and the parts are then
	// dressed from those. Other tests rely on this when they change a single pointer and refresh.
	EXPECT_EQ(Appearance->BodyDataAsset, Body);
	EXPECT_EQ(Appearance->HeadDataAsset, Head);
	EXPECT_EQ(Appearance->HairDataAsset, Hair);

	EXPECT_EQ(MeshOf(Character->Body), Body->BaseSkeletal);
	EXPECT_EQ(MeshOf(Character->Bottom), Body->LowerBody);
	EXPECT_EQ(MeshOf(Character->HeadMesh), Head->Head);
	// One hair asset dresses five parts: hair, hat, beard, face wear and the static addon.
	EXPECT_EQ(MeshOf(Character->HairMesh), Hair->Hair);
	EXPECT_EQ(MeshOf(Character->HatMesh), Hair->Hat);
	EXPECT_EQ(MeshOf(Character->BeardMesh), Hair->Beard);
	EXPECT_EQ(MeshOf(Character->FaceWearMesh), Hair->FaceWear);
	EXPECT_EQ(Character->AddonMesh->GetStaticMesh(), Hair->Addon);

	EXPECT_EQ(Character->HatMesh->GetMaterial(0), HatFelt);
	// HatMaterials has one entry and the hat mesh has two slots. Slot 0 takes the entry from the
	// list and slot 1 falls back to the material stored in the mesh.
	EXPECT_EQ(Character->HatMesh->GetMaterial(1), Hair->Hat->GetMaterials()[1].MaterialInterface);
	EXPECT_EQ(Character->AddonMesh->GetMaterial(0), Gold);
	EXPECT_EQ(Character->FaceWearMesh->GetMaterial(0), Lens);

	// Array equality also checks the order, so this fixes the sequence body, lower body, head,
	// hair, hat, beard, face wear. The result holds mesh assets rather than components, and the
	// addon is absent because it is not skeletal.
	const TArray<USkeletalMesh*> Expected = {Body->BaseSkeletal, Body->LowerBody, Head->Head, Hair->Hair, Hair->Hat, Hair->Beard, Hair->FaceWear};
	EXPECT_EQ(Appearance->GetAllMeshComponents(), Expected);
}

TEST_F(FAppearanceTest, MissingMeshesKeepTheBodyAndHeadButClearTheOtherParts)
{
	UCharacterDataAsset* Body = Assets.MakeBody(TEXT("Body"));
	UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
	AAppearanceTestCharacter* Character = SpawnAssembled(Body, Head, Assets.MakeHair(TEXT("Hair")));
	ASSERT_NE(Character, nullptr);
	UCharacterAppearanceComponent* Appearance = Character->Appearance;
	// An assigned set would choose its own assets again on refresh and overwrite the pointers
	// written by hand below.
	Appearance->CharacterDataSet = nullptr;

	// Without one of the three assets nothing is applied.
	UCharacterDataAsset* Bare = Assets.MakeData(TEXT("Bare"));
	Appearance->BodyDataAsset = Bare;
	// Only the head is missing. The bare body and hair assets would clear the bottom and the hair
	// if they were applied, so finding both meshes still there proves that the refresh stopped
	// before touching any part.
	Appearance->HeadDataAsset = nullptr;
	Appearance->HairDataAsset = Bare;
	Appearance->RefreshSetup(false);
	EXPECT_NE(MeshOf(Character->HairMesh), nullptr);
	EXPECT_NE(MeshOf(Character->Bottom), nullptr);

	// Now all three assets exist, though none holds a mesh, and the same call goes through. Body
	// and head are kept because the other parts build on them; the rest is emptied.
	Appearance->HeadDataAsset = Bare;
	Appearance->RefreshSetup(false);
	EXPECT_EQ(MeshOf(Character->Body), Body->BaseSkeletal) << "a body without BaseSkeletal keeps the main mesh";
	EXPECT_EQ(MeshOf(Character->HeadMesh), Head->Head) << "a head without Head keeps the head mesh";
	for (const USkeletalMeshComponent* Cleared : {Character->Bottom.Get(), Character->HairMesh.Get(), Character->HatMesh.Get(), Character->BeardMesh.Get(), Character->FaceWearMesh.Get()})
	{
		EXPECT_EQ(MeshOf(Cleared), nullptr) << *Cleared->GetName();
	}
	// The addon is checked on its own because its mesh is static and does not fit the loop over
	// skeletal components.
	EXPECT_EQ(Character->AddonMesh->GetStaticMesh(), nullptr);
}

TEST_F(FAppearanceTest, HairAndBeardKeepTheirPoseWhenSwappedTheOtherPartsStartOver)
{
	AAppearanceTestCharacter* Character = SpawnAssembled(Assets.MakeBody(TEXT("Body")), Assets.MakeHead(TEXT("Anna")), Assets.MakeHair(TEXT("Hair")));
	ASSERT_NE(Character, nullptr);
	// An offset that no part has by itself, so finding it after the swap can only mean that the
	// old pose was carried over.
	const FTransform Moved(FVector(3.0, 4.0, 5.0));
	USkeletalMeshComponent* const Parts[] = {Character->HairMesh, Character->BeardMesh, Character->HatMesh, Character->FaceWearMesh};
	for (USkeletalMeshComponent* Part : Parts)
	{
		// A follower reports its leader's bones, so the link has to go before the part's own
		// transforms can be written and read. Among these four parts the beard is the one that has
		// a leader.
		Part->SetLeaderPoseComponent(nullptr);
		// Index 2 is the bone named "head" in the test skeleton, the one read back by name below.
		Part->GetEditableComponentSpaceTransforms()[2] = Moved;
	}
	Character->Appearance->HairDataAsset = Assets.MakeHair(TEXT("OtherHair"));
	// The swap has to happen on the living character, since a newly spawned one would have no
	// earlier pose to keep.
	Character->Appearance->RefreshSetup(false);
	const FName HeadBone(TEXT("head"));
	EXPECT_TRUE(Character->HairMesh->GetBoneLocation(HeadBone, EBoneSpaces::ComponentSpace).Equals(Moved.GetLocation()));
	EXPECT_TRUE(Character->BeardMesh->GetBoneLocation(HeadBone, EBoneSpaces::ComponentSpace).Equals(Moved.GetLocation()));
	// Hat and face wear drop the moved pose: their head bone is back at height 165 instead of at
	// (3, 4, 5).
	EXPECT_TRUE(Character->HatMesh->GetBoneLocation(HeadBone, EBoneSpaces::ComponentSpace).Equals(FVector(0.0, 0.0, 165.0)));
	EXPECT_TRUE(Character->FaceWearMesh->GetBoneLocation(HeadBone, EBoneSpaces::ComponentSpace).Equals(FVector(0.0, 0.0, 165.0)));
}

TEST_F(FAppearanceTest, TheHeadsFatAndShapeDriveTheMorphTargets)
{
	UCharacterDataAsset* Head = Assets.MakeHead(TEXT("Anna"));
	Head->Fat = 0.4f;
	AAppearanceTestCharacter* Character = SpawnAssembled(Assets.MakeBody(TEXT("Body")), Head, Assets.MakeHair(TEXT("Hair")));
	ASSERT_NE(Character, nullptr);
	const FName Fat(TEXT("FatMorph"));
	// The shape's name is cut from the head mesh's name. The first eight characters are dropped,
	// which leaves "Anna" for the mesh made by MakeHead, and the beard and face wear must have a
	// morph target of that name.
	const FName Shape(TEXT("Anna"));
	for (const USkeletalMeshComponent* Part : {Character->Body.Get(), Character->Bottom.Get(), Character->HeadMesh.Get()})
	{
		EXPECT_FLOAT_EQ(Part->GetMorphTarget(Fat), 0.4f) << *Part->GetName();
	}
	EXPECT_FLOAT_EQ(Character->BeardMesh->GetMorphTarget(Fat), 0.4f);
	EXPECT_FLOAT_EQ(Character->BeardMesh->GetMorphTarget(Shape), 1.0f) << "the head mesh's name after its first 8 characters";
	EXPECT_FLOAT_EQ(Character->FaceWearMesh->GetMorphTarget(Shape), 1.0f);
	// A count of one shows that face wear gets the shape but not the fat, unlike the beard, which
	// gets both. Hair gets neither.
	EXPECT_EQ(Character->FaceWearMesh->GetMorphTargetCurves().Num(), 1);
	EXPECT_EQ(Character->HairMesh->GetMorphTargetCurves().Num(), 0);

	// Another head: the beard and face wear carry only the new shape; a weight of 0 removes the fat.
	Character->BeardMesh->SetMorphTarget(FName(TEXT("Leftover")), 0.7f);
	UCharacterDataAsset* Lean = Assets.MakeHead(TEXT("Bert"));
	Character->Appearance->CharacterDataSet = nullptr;
	Character->Appearance->HeadDataAsset = Lean;
	Character->Appearance->RefreshSetup(false);
	// A weight of 0 leaves no entry behind, so the count falls to zero instead of staying at one
	// curve with value 0.
	EXPECT_EQ(Character->Body->GetMorphTargetCurves().Num(), 0);
	const TMap<FName, float> BeardMorphs = Character->BeardMesh->GetMorphTargetCurves();
	// One remaining entry rules out three leftovers at once: the planted curve, the old shape
	// "Anna" and the fat.
	ASSERT_EQ(BeardMorphs.Num(), 1);
	EXPECT_FLOAT_EQ(BeardMorphs.FindRef(FName(TEXT("Bert"))), 1.0f);
	EXPECT_EQ(Character->FaceWearMesh->GetMorphTargetCurves().Num(), 1);
	EXPECT_FLOAT_EQ(Character->FaceWearMesh->GetMorphTarget(FName(TEXT("Bert"))), 1.0f);
}

TEST_F(FAppearanceTest, TheMainMeshIsScaledByBodyType)
{
	// Only Male and Female have an entry. NotDefined and Kid are left out on purpose so that the
	// cases below reach the fallback of 1.0.
	Settings->ScaleForBodyType.Map = {{EBodyType::Male, 1.1f}, {EBodyType::Female, 0.95f}};
	const struct
	{
		EBodyType Type;
		// The last case pairs this flag with Male: the map holds 1.1 for it, yet the expected
		// scale is 1.0, so the flag wins over the map.
		bool bIgnoreBodyType;
		float Scale;
	} Cases[] = {
		{EBodyType::NotDefined, false, 1.0f},
		{EBodyType::Male, false, 1.1f},
		{EBodyType::Female, false, 0.95f},
		{EBodyType::Kid, false, 1.0f},
		{EBodyType::Male, true, 1.0f},
	};
	for (const auto& Case : Cases)
	{
		UCharacterDataAsset* Body = Assets.MakeBody(TEXT("Body"));
		Body->BodyDataType = Case.Type;
		const bool bIgnore = Case.bIgnoreBodyType;
		AAppearanceTestCharacter* Character = SpawnAssembled(Body, Assets.MakeHead(TEXT("Anna")), Assets.MakeHair(TEXT("Hair")),
			[bIgnore](UCharacterAppearanceComponent* Appearance) { Appearance->bCutsceneIgnoreBodyType = bIgnore; });
		ASSERT_NE(Character, nullptr);
		EXPECT_TRUE(Character->Body->GetRelativeScale3D().Equals(FVector(Case.Scale), 1.0e-6)) << int32(Case.Type) << " " << bIgnore;
	}

	// The scale needs only the body asset.
	UCharacterDataAsset* Male = Assets.MakeBody(TEXT("Male"));
	Male->BodyDataType = EBodyType::Male;
	// With head and hair unset the meshes are not applied, as the null body mesh below confirms,
	// but the scale is. The two steps therefore have different preconditions.
	AAppearanceTestCharacter* HeadLess = SpawnWith<AAppearanceTestCharacter>([Male](AAppearanceTestCharacter* C) { C->Appearance->BodyDataAsset = Male; });
	// The setting is a float and this vector holds doubles. 1.1f differs from 1.1 by about 2.4e-8,
	// well inside the tolerance of 1.0e-6.
	EXPECT_TRUE(HeadLess->Body->GetRelativeScale3D().Equals(FVector(1.1), 1.0e-6));
	EXPECT_EQ(MeshOf(HeadLess->Body), nullptr);
}

TEST_F(FAppearanceTest, MaterialListsAreFilledFromTheMeshesInstancesOnly)
{
	AAppearanceTestCharacter* Character = SpawnAssembled(Assets.MakeBody(TEXT("Body")), Assets.MakeHead(TEXT("Anna")), Assets.MakeHair(TEXT("Hair")));
	ASSERT_NE(Character, nullptr);
	UCharacterDataAsset* Body = Character->Appearance->BodyDataAsset;
	UMaterialInstanceConstant* First = Assets.MakeMaterialInstance(TEXT("First"));
	UMaterialInstanceConstant* Third = Assets.MakeMaterialInstance(TEXT("Third"));
	UMaterial* Plain = NewObject<UMaterial>(Assets.Keeper.Get(), UMaterial::StaticClass(), TEXT("Plain"));
	// The plain material sits between two instances, so the test sees both that it is skipped and
	// what happens to the entries after it.
	Body->BaseSkeletal->SetMaterials({FSkeletalMaterial(First, TEXT("Skin")), FSkeletalMaterial(Plain, TEXT("Plain")), FSkeletalMaterial(Third, TEXT("Cloth"))});
	// A stale entry shows that filling replaces the list: the result must have two entries, not
	// three.
	Body->BaseMaterials = {Assets.MakeMaterialInstance(TEXT("Stale"))};

	Character->Appearance->FillMaterials(TEXT("BaseSkeletal"));
	ASSERT_EQ(Body->BaseMaterials.Num(), 2) << "a slot material that is not an instance is skipped";
	EXPECT_EQ(Body->BaseMaterials[0], First);
	// Skipping leaves no gap. Third comes from mesh slot 2 and lands at list index 1.
	EXPECT_EQ(Body->BaseMaterials[1], Third);

	UCharacterDataAsset* Hair = Character->Appearance->HairDataAsset;
	// The name chooses both the mesh and the list to fill. For the addon the materials are read
	// from a static mesh instead of a skeletal one.
	Character->Appearance->FillMaterials(TEXT("Addon"));
	ASSERT_EQ(Hair->AddonMaterials.Num(), 1);
	EXPECT_EQ(Hair->AddonMaterials[0], Hair->Addon->GetStaticMaterials()[0].MaterialInterface);
	Character->Appearance->FillMaterials(TEXT("Hat"));
	EXPECT_EQ(Hair->HatMaterials.Num(), 2);

	Hair->FaceWear = nullptr;
	Hair->FaceWearMaterials = {First};
	Character->Appearance->FillMaterials(TEXT("FaceWear"));
	EXPECT_EQ(Hair->FaceWearMaterials.Num(), 0) << "no mesh: an emptied list";
	// One entry is put in a list that the next call must not touch. "Head" counts as unknown here
	// although the head data has a mesh field of that name.
	Body->LowerBodyMaterials = {First};
	Character->Appearance->FillMaterials(TEXT("Head"));
	EXPECT_EQ(Body->LowerBodyMaterials.Num(), 1) << "an unknown name does nothing";
}

TEST_F(FAppearanceTest, TheGameConfigurationGivesTheSlotTagsAndHeadSlotNames)
{
	UCharacterAppearanceSettings* Loaded = NewObject<UCharacterAppearanceSettings>(GetTransientPackage());
	// A new settings object starts with values copied from the class defaults, which already hold
	// the configuration. Blanking them first means the names checked below must come from
	// LoadConfig.
	Loaded->MeshTags = FMeshTags();
	Loaded->MeshTags.MainMeshTagName = NAME_None;
	Loaded->MeshTags.GrabbingMeshTagName = NAME_None;
	Loaded->HeadMaterialSlotNames.SkinSlotName = NAME_None;
	Loaded->HeadMaterialSlotNames.AmbientOcclusionSlotName = NAME_None;
	Loaded->LoadConfig();
	const FMeshTags& Tags = Loaded->MeshTags;
	const TArray<FName> Expected = {TEXT("MainMesh"), TEXT("Bottom"), TEXT("Head"), TEXT("Hat"), TEXT("Hair"), TEXT("FaceWear"), TEXT("Beard"), TEXT("Addon"), TEXT("Panini"), TEXT("GrabbingMesh")};
	// The fields are listed in the same order as the expected names, since the arrays are compared
	// entry by entry. A new tag has to be added at the same position in both.
	const TArray<FName> Configured = {Tags.MainMeshTagName, Tags.BottomMeshTagName, Tags.HeadMeshTagName, Tags.HatMeshTagName, Tags.HairMeshTagName,
		Tags.FaceWearMeshTagName, Tags.BeardMeshTagName, Tags.AddonMeshTagName, Tags.PaniniMeshTagName, Tags.GrabbingMeshTagName};
	EXPECT_EQ(Configured, Expected);
	EXPECT_EQ(Loaded->HeadMaterialSlotNames.SkinSlotName, FName(TEXT("Skin")));
	EXPECT_EQ(Loaded->HeadMaterialSlotNames.AmbientOcclusionSlotName, FName(TEXT("AO")));
	// No scale is configured, so with the fallback of 1.0 no body type changes the main mesh's
	// size.
	EXPECT_TRUE(Loaded->ScaleForBodyType.Map.IsEmpty());
}
