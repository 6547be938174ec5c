#pragma once

// UCorvaneExpressoScripts: the story's conditions and instructions, compiled. Each script is one
// fragment (a member function) entered in the runtime's tables under the key of its text; a run
// binds the global variables it works on for exactly its own length, through the namespace
// aliases below. Instructions reach the game only through the two user methods: an approval
// change and a prompt, both shown by the UI manager.

#include "CoreMinimal.h"
#include "Scripts/ArticyExpressoScripts.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CorvaneExpressoScripts.generated.h"

class UArticyBaseVariableSet;
class UArticyGlobalVariables;
class UCorvaneGlobalVariables;
class UCorvaneTestsVariables;
class UCorvaneLegacyVariables;
class UCorvaneL03_SQNoraVellanVariables;
class UCorvaneProgrammingTestsVariables;
class UCorvaneSkillVariables;
class UCorvaneApprovalVariables;
class UCorvaneL03_SQLawAndOrderVariables;
class UCorvaneL09_MQVariables;
class UCorvaneL11_MQVariables;
class UCorvaneL11_OpenCityVariables;
class UCorvaneL03_EV_GroceryVariables;
class UCorvaneL03_MQVariables;
class UCorvaneL03_EV_GrafittiArtistVariables;
class UCorvaneL03_SQOnceAThiefVariables;
class UCorvaneL03_SQDrugDealerVariables;
class UCorvaneL06_MQVariables;
class UCorvaneL05_MQVariables;
class UCorvanePrisonersVariables;
class UCorvaneL24_ElectionResultsVariables;
class UCorvaneL20_OpenCityVariables;
class UCorvaneL17_PrisonVariables;
class UCorvaneL19_PoliceStationVariables;
class UCorvaneElectionsVariables;
class UCorvaneL11_BeKindRewindVariables;
class UCorvaneL21_SQ_IsoldeVariables;
class UCorvaneL12_MQVariables;
class UCorvaneL14_MQ_Hospital2Variables;
class UCorvaneL27_MQVariables;
class UCorvaneEvaluationVariables;
class UCorvaneDirectivesVariables;
class UCorvaneL24_MQVariables;
class UCorvaneNewVariableSetVariables;
class UCorvanePromptVariables;
class UCorvaneDLC_L02Variables;
class UCorvaneDLC_L03Variables;
class UCorvaneDLC_L05Variables;
class UCorvaneDLC_L07Variables;
class UCorvaneDLC_L10Variables;
class UCorvaneNewVariableSet_01Variables;
class UCorvaneDLC_L08Variables;
class UCorvaneDLC_L04Variables;
class UCorvaneDLC_L06Variables;

UCLASS()
class UCorvaneExpressoScripts : public UArticyExpressoScripts
{
	GENERATED_BODY()

public:
	UCorvaneExpressoScripts();

	// The interface a methods provider of this story implements (it has no functions).
	UClass* GetUserMethodsInterface() override;
	// The global variables of the run in progress; none outside a run or once they are gone.
	UArticyGlobalVariables* GetBoundGlobals() override;
	// Points every alias at its set of Globals; anything but the story's own global variables
	// (none included) clears them all.
	void BindGlobals(UArticyGlobalVariables* Globals) override;

	// The user methods the instructions call, after their variable change: the UI manager of the
	// scripts' world shows an approval change or a prompt. Nothing happens without one.
	void AddApprovalPoints(const FString& Name, int32 Points);
	void ShowPrompt(const FString& PromptName);

	// The script keys of the two tables.
	TArray<uint32> GetConditionKeys() const;
	TArray<uint32> GetInstructionKeys() const;
	// The 42 namespace aliases in the order of the sets (each empty outside a run).
	TArray<UArticyBaseVariableSet*> GetNamespaceAliases() const;

	// One alias per namespace, named like it, and the object they were taken from. Weak: the
	// scripts never keep a story state alive.
	TWeakObjectPtr<UCorvaneTestsVariables> Tests;
	TWeakObjectPtr<UCorvaneLegacyVariables> Legacy;
	TWeakObjectPtr<UCorvaneL03_SQNoraVellanVariables> L03_SQNoraVellan;
	TWeakObjectPtr<UCorvaneProgrammingTestsVariables> ProgrammingTests;
	TWeakObjectPtr<UCorvaneSkillVariables> Skill;
	TWeakObjectPtr<UCorvaneApprovalVariables> Approval;
	TWeakObjectPtr<UCorvaneL03_SQLawAndOrderVariables> L03_SQLawAndOrder;
	TWeakObjectPtr<UCorvaneL09_MQVariables> L09_MQ;
	TWeakObjectPtr<UCorvaneL11_MQVariables> L11_MQ;
	TWeakObjectPtr<UCorvaneL11_OpenCityVariables> L11_OpenCity;
	TWeakObjectPtr<UCorvaneL03_EV_GroceryVariables> L03_EV_Grocery;
	TWeakObjectPtr<UCorvaneL03_MQVariables> L03_MQ;
	TWeakObjectPtr<UCorvaneL03_EV_GrafittiArtistVariables> L03_EV_GrafittiArtist;
	TWeakObjectPtr<UCorvaneL03_SQOnceAThiefVariables> L03_SQOnceAThief;
	TWeakObjectPtr<UCorvaneL03_SQDrugDealerVariables> L03_SQDrugDealer;
	TWeakObjectPtr<UCorvaneL06_MQVariables> L06_MQ;
	TWeakObjectPtr<UCorvaneL05_MQVariables> L05_MQ;
	TWeakObjectPtr<UCorvanePrisonersVariables> Prisoners;
	TWeakObjectPtr<UCorvaneL24_ElectionResultsVariables> L24_ElectionResults;
	TWeakObjectPtr<UCorvaneL20_OpenCityVariables> L20_OpenCity;
	TWeakObjectPtr<UCorvaneL17_PrisonVariables> L17_Prison;
	TWeakObjectPtr<UCorvaneL19_PoliceStationVariables> L19_PoliceStation;
	TWeakObjectPtr<UCorvaneElectionsVariables> Elections;
	TWeakObjectPtr<UCorvaneL11_BeKindRewindVariables> L11_BeKindRewind;
	TWeakObjectPtr<UCorvaneL21_SQ_IsoldeVariables> L21_SQ_Isolde;
	TWeakObjectPtr<UCorvaneL12_MQVariables> L12_MQ;
	TWeakObjectPtr<UCorvaneL14_MQ_Hospital2Variables> L14_MQ_Hospital2;
	TWeakObjectPtr<UCorvaneL27_MQVariables> L27_MQ;
	TWeakObjectPtr<UCorvaneEvaluationVariables> Evaluation;
	TWeakObjectPtr<UCorvaneDirectivesVariables> Directives;
	TWeakObjectPtr<UCorvaneL24_MQVariables> L24_MQ;
	TWeakObjectPtr<UCorvaneNewVariableSetVariables> NewVariableSet;
	TWeakObjectPtr<UCorvanePromptVariables> Prompt;
	TWeakObjectPtr<UCorvaneDLC_L02Variables> DLC_L02;
	TWeakObjectPtr<UCorvaneDLC_L03Variables> DLC_L03;
	TWeakObjectPtr<UCorvaneDLC_L05Variables> DLC_L05;
	TWeakObjectPtr<UCorvaneDLC_L07Variables> DLC_L07;
	TWeakObjectPtr<UCorvaneDLC_L10Variables> DLC_L10;
	TWeakObjectPtr<UCorvaneNewVariableSet_01Variables> NewVariableSet_01;
	TWeakObjectPtr<UCorvaneDLC_L08Variables> DLC_L08;
	TWeakObjectPtr<UCorvaneDLC_L04Variables> DLC_L04;
	TWeakObjectPtr<UCorvaneDLC_L06Variables> DLC_L06;
	TWeakObjectPtr<UCorvaneGlobalVariables> BoundGlobals;

private:
	// Fragments, named by the key of the script they were compiled from. A script exported under
	// two texts has one fragment and two keys.
	bool Condition_8F661710();
	bool Condition_2C1B0B76();
	bool Condition_1F44F3B6();
	bool Condition_089FDF8D();
	bool Condition_ED31DE0F();
	bool Condition_DE6E26CF();
	bool Condition_7D133AA9();
	bool Condition_6AC81692();
	bool Condition_C9B50AF4();
	bool Condition_FAEAF234();
	bool Condition_5997EE52();
	bool Condition_EBD2F30E();
	bool Condition_7BF017A8();
	bool Condition_6C2B3B93();
	bool Condition_31C05BFD();
	bool Condition_92BD479B();
	bool Condition_85666BA0();
	bool Condition_B6399360();
	bool Condition_11D21A5B();
	bool Condition_06093660();
	bool Condition_1112073E();
	bool Condition_A5B43763();
	bool Condition_06C92B05();
	bool Condition_3596D3C5();
	bool Condition_96EBCFA3();
	bool Condition_B95D97D5();
	bool Condition_EB3ED7A4();
	bool Condition_06F4695B();
	bool Condition_711B4276();
	bool Condition_F6E28AEB();
	bool Condition_559F968D();
	bool Condition_66C06E4D();
	bool Condition_040371A6();
	bool Condition_73B0FEE2();
	bool Condition_57342A19();
	bool Condition_9C84313A();
	bool Condition_8B5F1D01();
	bool Condition_8B2EF91A();
	bool Condition_5CC742D1();
	bool Condition_E66679C5();
	bool Condition_D595AF8D();
	bool Condition_E6CA574D();
	bool Condition_D10B4B0C();
	bool Condition_AED29F2C();
	bool Condition_7276576A();
	bool Condition_E5A7309F();
	bool Condition_C3F1CD97();
	bool Condition_625EF802();
	bool Condition_4408050A();
	bool Condition_F74DBCE2();
	bool Condition_7F5EAEA7();
	bool Condition_CFC72EE1();
	bool Condition_FC98D621();
	bool Condition_5FE5CA47();
	bool Condition_8D17BD06();
	bool Condition_2A76E4A3();
	bool Condition_06D857F7();
	bool Condition_24506CD6();
	bool Condition_799F6A9C();
	bool Condition_BAFFDB9A();
	bool Condition_DBE0BD47();
	bool Condition_A2719B9E();
	bool Condition_0184DF91();
	bool Condition_41F74F11();
	bool Condition_A5DFE49E();
	bool Condition_70341A95();
	bool Condition_73759C23();
	void Instruction_CD5A2133();
	void Instruction_1F560091();
	void Instruction_A66D871A();
	void Instruction_95327FDA();
	void Instruction_303CC5DA();
	void Instruction_5B0B63F3();
	void Instruction_C424EEF2();
	void Instruction_F77B1632();
	void Instruction_54060A54();
	void Instruction_AF1348DB();
	void Instruction_9C4CB01B();
	void Instruction_57BE895E();
	void Instruction_64E1719E();
	void Instruction_5EF5D57A();
	void Instruction_88116B54();
	void Instruction_1B2EBA95();
	void Instruction_28714255();
	void Instruction_0663B1C4();
	void Instruction_4346E47C();
	void Instruction_D0870FEA();
	void Instruction_44204F87();
	void Instruction_777FB747();
	void Instruction_14BD5E06();
	void Instruction_BB439F9F();
	void Instruction_D07439B6();
	void Instruction_E39EFA25();
	void Instruction_73BC1E83();
	void Instruction_E9F167DA();
	void Instruction_2C04A9A0();
	void Instruction_406F927D();
	void Instruction_2B583454();
	void Instruction_7C02A167();
	void Instruction_37F337EF();
	void Instruction_3091F8C0();
	void Instruction_58D736D4();
	void Instruction_BC058253();
	void Instruction_4158C079();
	void Instruction_86614C53();
	void Instruction_44795FCF();
	void Instruction_8CD1947C();
	void Instruction_AD06B0DB();
	void Instruction_448F83EE();
	void Instruction_4BFCDE8F();
	void Instruction_C6887A44();
	void Instruction_D98C74DB();
	void Instruction_B6A163C3();
	void Instruction_54EBE3CC();
	void Instruction_43A8AD5E();
	void Instruction_205D286A();
	void Instruction_44CE288D();
	void Instruction_45997C7F();
	void Instruction_AAE37850();
	void Instruction_CB2A1480();
	void Instruction_9E6083BE();
	void Instruction_99079653();
	void Instruction_06ECABC4();
	void Instruction_2317A557();
	void Instruction_D52BBBAC();
	void Instruction_2EBCD588();
	void Instruction_A050FBB9();
	void Instruction_08082A4F();
	void Instruction_BC4A9C8E();
	void Instruction_7650F24E();
	void Instruction_52689C86();
	void Instruction_3606A180();
	void Instruction_FA56474D();
	void Instruction_6B7C45C8();
	void Instruction_25BB18D1();
	void Instruction_89689529();
	void Instruction_5BB1664D();
	void Instruction_B212F42A();
	void Instruction_E97EF4D2();
	void Instruction_65FE5836();
	void Instruction_10411C46();
	void Instruction_5B8080F4();
	void Instruction_A7BC1E8D();
	void Instruction_98EA5D52();
	void Instruction_0D9E0253();
	void Instruction_AEE31E35();
	void Instruction_E96DCD91();
	void Instruction_DA323551();
	void Instruction_934DAE1E();
	void Instruction_A01256DE();
	void Instruction_036F4AB8();
	void Instruction_14B46683();
	void Instruction_7CCFF7CE();
	void Instruction_AF69B46F();
	void Instruction_9C364CAF();
	void Instruction_3F4B50C9();
	void Instruction_B78C2EE0();
	void Instruction_84D3D620();
	void Instruction_27AECA46();
	void Instruction_ADD60E99();
	void Instruction_9E89F659();
	void Instruction_3E012818();
	void Instruction_0D5ED0D8();
	void Instruction_6643E818();
	void Instruction_551C10D8();
	void Instruction_34901EB2();
	void Instruction_07CFE672();
	void Instruction_A4B2FA14();
	void Instruction_3B58123D();
	void Instruction_9CB18037();
	void Instruction_AE039CD7();
	void Instruction_7338F919();
	void Instruction_625F5D07();
	void Instruction_8D258DBC();
};
