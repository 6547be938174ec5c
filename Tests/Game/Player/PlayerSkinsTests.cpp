// The player's skins on the game's world: the selection index among the rows offered (finished-
// game rows only after the new-game-plus initial save exists), the story variant of the chosen
// skin, the meshes each mesh type puts on its tagged components with their own materials, the
// helmet, and the game's own skins table.

#include "Components/SkeletalMeshComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInterface.h"
#include "PlatformFeatures.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Player/PlayerSkinComponent.h"
#include "PlayerSkinsTestTypes.h"
#include "Save/SaveManagerComponent.h"
#include "SaveGameSystem.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
// The tests tell skins apart by asset name alone, so these meshes need different base names.
const TCHAR* const Walker = TEXT("/Game/Characters/Dev/SK_DevWalker");
const TCHAR* const Veteran = TEXT("/Game/Characters/Player/Skins/SK_PlayerArmsVeteran");
const TCHAR* const VeteranPanini = TEXT("/Game/Characters/Player/Skins/SK_PlayerArmsVeteranPanini");
const TCHAR* const Prototype = TEXT("/Game/Characters/Player/Skins/SK_PlayerArmsPrototype");
// A material, used in two ways: as a real override on a mesh slot, and as a soft mesh path that
// exists but must not load as a skeletal mesh.
const TCHAR* const NotAMesh = TEXT("/Test/Materials/M_Base");
// One save name shared by the save manager, FinishGame and the clean-up; if they differed, the
// finished-game rows would not follow the save the tests write and delete.
const TCHAR* const InitialSave = TEXT("SkinsTestNewGamePlusStart");

// A skin whose every mesh is one asset (the head without helmet another), named after it.
FSingleCharacterSkin SkinOf(const TCHAR* Mesh, const TCHAR* NoHelmetHead = Walker)
{
	FSingleCharacterSkin Skin;
	// The path's last part becomes the name: "/Game/Characters/Dev/SK_DevWalker" gives
	// "SK_DevWalker", which the selection cases expect back.
	Skin.SkinName = FText::FromString(FPaths::GetBaseFilename(Mesh));
	Skin.PlayerHeadMesh = TSoftObjectPtr<USkeletalMesh>(FSoftObjectPath(Mesh));
	// Defaults to the walker, so for the Veteran skin a bare head and a helmeted head have
	// different names.
	Skin.PlayerHeadNoHelmetMesh = TSoftObjectPtr<USkeletalMesh>(FSoftObjectPath(NoHelmetHead));
	Skin.PlayerMainMesh = TSoftObjectPtr<USkeletalMesh>(FSoftObjectPath(Mesh));
	Skin.PlayerHandsMesh = TSoftObjectPtr<USkeletalMesh>(FSoftObjectPath(Mesh));
	Skin.PlayerHandsMeshPanini = TSoftObjectPtr<USkeletalMesh>(FSoftObjectPath(Mesh));
	return Skin;
}

FString MeshName(const USkeletalMeshComponent* Component)
{
	// An empty component reads as "none", so an undressed mesh can be asserted like a dressed one.
	const USkeletalMesh* Mesh = Component->GetSkeletalMeshAsset();
	return Mesh ? Mesh->GetName() : FString(TEXT("none"));
}
} // namespace

class PlayerSkinsTest : public ::testing::Test
{
protected:
	// A failed assertion here skips the test body but not TearDown, which therefore has to cope
	// with a half-built fixture.
	void SetUp() override
	{
		MountTestFixtureContent();
		FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
		Options.GameModeClass = ASkinsTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		GameState = World->GetWorld()->GetGameState<AMyGameState>();
		const AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetWorld()->GetAuthGameMode());
		ASSERT_TRUE(GameState && GameState->PlayerProgressionManager && GameMode && GameMode->SaveManager);
		// Points the finished-game check at the tests' own save, so a save under another name does
		// not affect which rows are offered.
		GameMode->SaveManager->NewGamePlusInitialSaveName = FText::FromString(InitialSave);
		if (!GameState->DataTableStore)
		{
			GameState->DataTableStore = NewObject<UDataTableStore>(GameState);
		}
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// Read before a test overwrites the selection, so that TearDown can put it back.
		SavedSelection = Settings->GetPlayerSelectedSkin();

		// Standard (a story variant at 1, and one at 0 that is never used), a finished-game reward,
		// then Veteran.
		Table = NewObject<UDataTable>(GetTransientPackage());
		// The row struct has to be set before the first AddRow, since the table copies each row by
		// that layout.
		Table->RowStruct = FPlayerCharacterSkin::StaticStruct();
		FPlayerCharacterSkin Standard;
		Standard.BasePlayerSkin = SkinOf(Walker);
		Standard.StoryProgressionSkins.Add(0, SkinOf(Prototype));
		Standard.StoryProgressionSkins.Add(1, SkinOf(VeteranPanini));
		FPlayerCharacterSkin Reward;
		// This row sits in the middle on purpose: leaving it out or offering it changes what index
		// 1 and index 2 mean.
		Reward.bFinishGameReward = true;
		Reward.BasePlayerSkin = SkinOf(Prototype);
		FPlayerCharacterSkin Second;
		Second.BasePlayerSkin = SkinOf(Veteran);
		Table->AddRow(TEXT("Standard"), Standard);
		Table->AddRow(TEXT("Reward"), Reward);
		Table->AddRow(TEXT("Veteran"), Second);
		GameState->DataTableStore->PlayerSkinsDataTable = Table;
	}

	void TearDown() override
	{
		// The save outlives the world, so without this delete the next test would start with the
		// game already finished.
		if (ISaveGameSystem* System = IPlatformFeaturesModule::Get().GetSaveGameSystem())
		{
			System->DeleteGame(false, InitialSave, USaveManagerComponent::GetPlatformUserIndex());
		}
		// Settings is still null when SetUp stopped at an earlier assertion.
		if (Settings)
		{
			Settings->SetPlayerSelectedSkin(SavedSelection);
		}
		World.Reset();
	}

	// Only the presence of the save matters here: the three bytes are no real save data. A failed
	// assertion returns from this helper alone, and the calling test carries on.
	void FinishGame() const
	{
		ISaveGameSystem* System = IPlatformFeaturesModule::Get().GetSaveGameSystem();
		ASSERT_NE(System, nullptr);
		ASSERT_TRUE(System->SaveGame(false, InitialSave, USaveManagerComponent::GetPlatformUserIndex(), TArray<uint8>{1, 2, 3}));
	}

	template<class T>
	T* SpawnWearer() const
	{
		// The tests rely on begin play having run when this returns, as they read the dressed
		// meshes straight away.
		return World->Spawn<T>(T::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	}

	FString CurrentSkinName(const UPlayerSkinComponent* Skin) const
	{
		// The component hands back an optional; an unset one becomes the text "no skin", so
		// absence can stand in the case table like a name.
		const TOptional<FSingleCharacterSkin> Data = Skin->GetCurrentSkinData();
		return Data ? Data->SkinName.ToString() : FString(TEXT("no skin"));
	}

	TUniquePtr<FTestWorld> World;
	// These raw pointers do not own their objects. The game state belongs to World and must not be
	// used after World is reset.
	AMyGameState* GameState = nullptr;
	UMyGameUserSettings* Settings = nullptr;
	UDataTable* Table = nullptr;
	int32 SavedSelection = 0;
};

TEST_F(PlayerSkinsTest, TheSelectionCountsTheRowsOffered)
{
	ASkinsTestBody* Wearer = SpawnWearer<ASkinsTestBody>();
	ASSERT_NE(Wearer, nullptr);
	const struct
	{
		// The index counts offered rows, not table rows. Before the finish the offer is Standard,
		// Veteran, so 1 is Veteran and 2 is already past the end. Afterwards it is Standard,
		// Reward, Veteran, so 2 is Veteran and 3 is past the end.
		int32 Selected;
		bool bFinished;
		const TCHAR* Expected;
	} Cases[] = {
		{0, false, TEXT("SK_DevWalker")},
		{1, false, TEXT("SK_PlayerArmsVeteran")},
		// Past the rows offered: the first of them.
		{3, false, TEXT("SK_DevWalker")},
		{2, false, TEXT("SK_DevWalker")},
		{-1, false, TEXT("no skin")},
		// Once the game was finished the reward is offered and the later rows move down.
		{1, true, TEXT("SK_PlayerArmsPrototype")},
		{2, true, TEXT("SK_PlayerArmsVeteran")},
		{3, true, TEXT("SK_DevWalker")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("index %d%s"), Case.Selected, Case.bFinished ? TEXT(", game finished") : TEXT("")));
		// The save stays in place for the cases that follow, so the finished cases have to come
		// last in the table.
		if (Case.bFinished)
		{
			FinishGame();
		}
		Settings->SetPlayerSelectedSkin(Case.Selected);
		// No refresh comes between the new selection and this call: the skin data is worked out
		// from the settings when asked for.
		EXPECT_EQ(CurrentSkinName(Wearer->Skin), FString(Case.Expected));
	}

	// No table, or a table of nothing but rewards before the game was finished: no skin.
	IPlatformFeaturesModule::Get().GetSaveGameSystem()->DeleteGame(false, InitialSave, USaveManagerComponent::GetPlatformUserIndex());
	Settings->SetPlayerSelectedSkin(0);
	UDataTable* RewardsOnly = NewObject<UDataTable>(GetTransientPackage());
	RewardsOnly->RowStruct = FPlayerCharacterSkin::StaticStruct();
	FPlayerCharacterSkin Reward;
	Reward.bFinishGameReward = true;
	Reward.BasePlayerSkin = SkinOf(Prototype);
	RewardsOnly->AddRow(TEXT("Reward"), Reward);
	// With the save deleted again the only row is withheld, so index 0 has no first row to fall
	// back to.
	GameState->DataTableStore->PlayerSkinsDataTable = RewardsOnly;
	EXPECT_EQ(CurrentSkinName(Wearer->Skin), FString(TEXT("no skin")));
	GameState->DataTableStore->PlayerSkinsDataTable = nullptr;
	EXPECT_EQ(CurrentSkinName(Wearer->Skin), FString(TEXT("no skin")));
}

TEST_F(PlayerSkinsTest, EachMeshTypeDressesItsTaggedMeshesAndTheStoryMovesTheSkinOn)
{
	// Chosen before the wearers are spawned, because begin play dresses them from the current
	// selection.
	Settings->SetPlayerSelectedSkin(0);
	ASkinsTestArms* Arms = SpawnWearer<ASkinsTestArms>();
	ASkinsTestBody* Body = SpawnWearer<ASkinsTestBody>();
	ASSERT_TRUE(Arms && Body);
	// Dressed at begin play; the head of the first-person wearer is not its business.
	EXPECT_EQ(MeshName(Arms->Arms), TEXT("SK_DevWalker"));
	EXPECT_EQ(MeshName(Arms->GrabbingArms), TEXT("SK_DevWalker"));
	EXPECT_EQ(MeshName(Arms->Head), TEXT("none"));
	EXPECT_EQ(MeshName(Body->Body), TEXT("SK_DevWalker"));
	EXPECT_EQ(MeshName(Body->Head), TEXT("SK_DevWalker"));

	// A story change re-dresses both; progression 0 is always the base skin.
	UPlayerProgressionManager* Progression = GameState->PlayerProgressionManager;
	// No refresh is called here, so both wearers have to react to the change themselves. Key 1 of
	// the Standard row holds the panini mesh as its variant.
	Progression->ChangePlayerSkinStoryProgression(1);
	EXPECT_EQ(MeshName(Arms->Arms), TEXT("SK_PlayerArmsVeteranPanini"));
	EXPECT_EQ(MeshName(Body->Body), TEXT("SK_PlayerArmsVeteranPanini"));
	Progression->ChangePlayerSkinStoryProgression(2);
	EXPECT_EQ(MeshName(Arms->Arms), TEXT("SK_DevWalker")) << "no variant for 2: the base skin";
	// The variant stored under 0 uses the prototype mesh, so the walker's name shows that it was
	// passed over.
	Progression->ChangePlayerSkinStoryProgression(0);
	EXPECT_EQ(MeshName(Body->Body), TEXT("SK_DevWalker")) << "the variant listed for 0 is not used";

	// Arms drawn with the panini projection take the panini mesh; the grabbing arms the plain one.
	FPlayerCharacterSkin* Veteran = Table->FindRow<FPlayerCharacterSkin>(TEXT("Veteran"), TEXT("test"));
	ASSERT_NE(Veteran, nullptr);
	// FindRow returns the row inside the table, so this edit is what the next refresh reads. The
	// panini field needs another mesh because SkinOf gave both hand fields the same one.
	Veteran->BasePlayerSkin.PlayerHandsMeshPanini = TSoftObjectPtr<USkeletalMesh>(FSoftObjectPath(VeteranPanini));
	Settings->SetPlayerSelectedSkin(1);
	// Added after begin play, so the tag takes effect only with the refresh below.
	Arms->Arms->ComponentTags.Add(TEXT("Panini"));
	Arms->Skin->RefreshPlayerSkin();
	EXPECT_EQ(MeshName(Arms->Arms), TEXT("SK_PlayerArmsVeteranPanini"));
	EXPECT_EQ(MeshName(Arms->GrabbingArms), TEXT("SK_PlayerArmsVeteran"));

	// The new mesh shows its own materials: overrides by slot are cleared.
	UMaterialInterface* Paint = LoadObject<UMaterialInterface>(nullptr, NotAMesh);
	ASSERT_NE(Paint, nullptr);
	// An override belongs to the component's slot, not to the mesh, and would otherwise stay
	// through the two mesh changes that follow.
	Arms->GrabbingArms->SetMaterial(0, Paint);
	Settings->SetPlayerSelectedSkin(0);
	Arms->Skin->RefreshPlayerSkin();
	EXPECT_EQ(MeshName(Arms->GrabbingArms), TEXT("SK_DevWalker"));
	Settings->SetPlayerSelectedSkin(1);
	Arms->Skin->RefreshPlayerSkin();
	EXPECT_NE(Arms->GrabbingArms->GetMaterial(0), Paint);

	// A mesh that does not load is skipped; an inactive component dresses nobody.
	Veteran->BasePlayerSkin.PlayerHandsMesh = TSoftObjectPtr<USkeletalMesh>(FSoftObjectPath(NotAMesh));
	// The grabbing arms keep the Veteran mesh of the previous refresh instead of being emptied.
	Arms->Skin->RefreshPlayerSkin();
	EXPECT_EQ(MeshName(Arms->GrabbingArms), TEXT("SK_PlayerArmsVeteran"));
	// The selection is now 1, so an active component would put the Veteran mesh on the body; the
	// walker's name proves that the refresh did nothing.
	Body->Skin->Deactivate();
	Body->Skin->RefreshPlayerSkin();
	EXPECT_EQ(MeshName(Body->Body), TEXT("SK_DevWalker"));
}

TEST_F(PlayerSkinsTest, TheHelmetSwitchesTheHeadAndIsKeptForLaterRefreshes)
{
	// Index 1 is the Veteran row here, whose helmeted head differs from its bare one.
	Settings->SetPlayerSelectedSkin(1);
	ASkinsTestBody* Body = SpawnWearer<ASkinsTestBody>();
	ASkinsTestArms* Arms = SpawnWearer<ASkinsTestArms>();
	ASSERT_TRUE(Body && Arms);
	EXPECT_TRUE(Body->Skin->bHelmetEnabled);
	EXPECT_EQ(MeshName(Body->Head), TEXT("SK_PlayerArmsVeteran"));

	Body->Skin->EnableHelmet(false);
	EXPECT_FALSE(Body->Skin->bHelmetEnabled);
	EXPECT_EQ(MeshName(Body->Head), TEXT("SK_DevWalker"));
	Body->Skin->RefreshPlayerSkin();
	EXPECT_EQ(MeshName(Body->Head), TEXT("SK_DevWalker")) << "later refreshes keep the head bare";

	// The mesh type is not consulted: the first-person wearer's head changes too.
	Arms->Skin->EnableHelmet(false);
	// Begin play left this head empty, so the mesh seen here can only come from the EnableHelmet
	// call.
	EXPECT_EQ(MeshName(Arms->Head), TEXT("SK_DevWalker"));
	Arms->Skin->EnableHelmet(true);
	EXPECT_EQ(MeshName(Arms->Head), TEXT("SK_PlayerArmsVeteran"));
	EXPECT_TRUE(Arms->Skin->bHelmetEnabled);

	// A head that does not load changes nothing, the flag included.
	FPlayerCharacterSkin* Veteran = Table->FindRow<FPlayerCharacterSkin>(TEXT("Veteran"), TEXT("test"));
	ASSERT_NE(Veteran, nullptr);
	// Leaves a null soft pointer. The helmet was taken off above, so both the false flag and the
	// bare head must survive the failed attempt to put it back on.
	Veteran->BasePlayerSkin.PlayerHeadMesh.Reset();
	Body->Skin->EnableHelmet(true);
	EXPECT_FALSE(Body->Skin->bHelmetEnabled);
	EXPECT_EQ(MeshName(Body->Head), TEXT("SK_DevWalker"));
}

TEST_F(PlayerSkinsTest, TheGamesSkinsTableOffersLoadableSkins)
{
	const UDataTable* Skins = LoadObject<UDataTable>(nullptr, TEXT("/Game/Characters/Player/DT_PlayerSkins"));
	ASSERT_NE(Skins, nullptr);
	// Compares names and order, because the selection index depends on the order of the rows.
	EXPECT_EQ(Skins->GetRowNames(), (TArray<FName>{TEXT("Standard"), TEXT("Prototype"), TEXT("Veteran")}));
	TArray<FPlayerCharacterSkin*> Rows;
	Skins->GetAllRows<FPlayerCharacterSkin>(TEXT("test"), Rows);
	ASSERT_EQ(Rows.Num(), 3);
	EXPECT_FALSE(Rows[0]->bFinishGameReward);
	EXPECT_TRUE(Rows[1]->bFinishGameReward);
	// Both hand meshes are loaded for each row, since the arms choose between them by tag.
	for (const FPlayerCharacterSkin* Row : Rows)
	{
		EXPECT_FALSE(Row->BasePlayerSkin.SkinName.IsEmpty());
		EXPECT_NE(UPlayerSkinComponent::LoadSkeletalMesh(Row->BasePlayerSkin.PlayerHandsMesh), nullptr) << *Row->BasePlayerSkin.SkinName.ToString();
		EXPECT_NE(UPlayerSkinComponent::LoadSkeletalMesh(Row->BasePlayerSkin.PlayerHandsMeshPanini), nullptr);
	}
	const FSingleCharacterSkin* Scarred = Rows[0]->StoryProgressionSkins.Find(1);
	ASSERT_NE(Scarred, nullptr);
	EXPECT_NE(UPlayerSkinComponent::LoadSkeletalMesh(Scarred->PlayerHandsMesh), nullptr);
	// A null pointer and a path to an asset of another class both give null, which is what lets
	// callers skip a mesh.
	EXPECT_EQ(UPlayerSkinComponent::LoadSkeletalMesh(TSoftObjectPtr<USkeletalMesh>()), nullptr);
	EXPECT_EQ(UPlayerSkinComponent::LoadSkeletalMesh(TSoftObjectPtr<USkeletalMesh>(FSoftObjectPath(NotAMesh))), nullptr);
}
