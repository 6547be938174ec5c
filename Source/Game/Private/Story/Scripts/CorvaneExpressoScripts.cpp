/*
 * Fills the script tables that turn a script key into a call on this object, and manages the
 * variable sets those calls work on. The constructor enters the keys once per object. BindGlobals
 * then points the weak aliases at one story state, which has to happen before a script that uses
 * them runs; passing null drops them again. The two user methods carry approval changes and
 * prompts out to the UI manager, and the remaining getters let callers inspect the tables, the
 * bound state and the aliases.
 */
#include "Story/Scripts/CorvaneExpressoScripts.h"

#include "GlobalVariables/ArticyGlobalVariables.h"
#include "HUD/UIFunctionLibrary.h"
#include "HUD/UIManager.h"
#include "Story/Scripts/CorvaneMethodsProvider.h"
#include "Story/Variables/CorvaneGlobalVariables.h"
#include "Story/Variables/CorvaneApprovalVariables.h"
#include "Story/Variables/CorvaneDLC_L02Variables.h"
#include "Story/Variables/CorvaneDLC_L03Variables.h"
#include "Story/Variables/CorvaneDLC_L04Variables.h"
#include "Story/Variables/CorvaneDLC_L05Variables.h"
#include "Story/Variables/CorvaneDLC_L06Variables.h"
#include "Story/Variables/CorvaneDLC_L07Variables.h"
#include "Story/Variables/CorvaneDLC_L08Variables.h"
#include "Story/Variables/CorvaneDLC_L10Variables.h"
#include "Story/Variables/CorvaneDirectivesVariables.h"
#include "Story/Variables/CorvaneElectionsVariables.h"
#include "Story/Variables/CorvaneEvaluationVariables.h"
#include "Story/Variables/CorvaneL03_EV_GrafittiArtistVariables.h"
#include "Story/Variables/CorvaneL03_EV_GroceryVariables.h"
#include "Story/Variables/CorvaneL03_MQVariables.h"
#include "Story/Variables/CorvaneL03_SQDrugDealerVariables.h"
#include "Story/Variables/CorvaneL03_SQLawAndOrderVariables.h"
#include "Story/Variables/CorvaneL03_SQNoraVellanVariables.h"
#include "Story/Variables/CorvaneL03_SQOnceAThiefVariables.h"
#include "Story/Variables/CorvaneL05_MQVariables.h"
#include "Story/Variables/CorvaneL06_MQVariables.h"
#include "Story/Variables/CorvaneL09_MQVariables.h"
#include "Story/Variables/CorvaneL11_BeKindRewindVariables.h"
#include "Story/Variables/CorvaneL11_MQVariables.h"
#include "Story/Variables/CorvaneL11_OpenCityVariables.h"
#include "Story/Variables/CorvaneL12_MQVariables.h"
#include "Story/Variables/CorvaneL14_MQ_Hospital2Variables.h"
#include "Story/Variables/CorvaneL17_PrisonVariables.h"
#include "Story/Variables/CorvaneL19_PoliceStationVariables.h"
#include "Story/Variables/CorvaneL20_OpenCityVariables.h"
#include "Story/Variables/CorvaneL21_SQ_IsoldeVariables.h"
#include "Story/Variables/CorvaneL24_ElectionResultsVariables.h"
#include "Story/Variables/CorvaneL24_MQVariables.h"
#include "Story/Variables/CorvaneL27_MQVariables.h"
#include "Story/Variables/CorvaneLegacyVariables.h"
#include "Story/Variables/CorvaneNewVariableSetVariables.h"
#include "Story/Variables/CorvaneNewVariableSet_01Variables.h"
#include "Story/Variables/CorvanePrisonersVariables.h"
#include "Story/Variables/CorvaneProgrammingTestsVariables.h"
#include "Story/Variables/CorvanePromptVariables.h"
#include "Story/Variables/CorvaneSkillVariables.h"
#include "Story/Variables/CorvaneTestsVariables.h"

// Unreal runs this constructor for the class default object as well as for each instance, so it
// only fills tables and touches neither a world nor a story state. Every lambda captures the raw
// this pointer. That works while the entries stay in the tables of the object they call; an entry
// copied elsewhere must not be run after this object is gone.
UCorvaneExpressoScripts::UCorvaneExpressoScripts()
{
	// The aliases start empty; a run fills them.
	Conditions.Add(0x8F661710u, [this]() { return Condition_8F661710(); });
	// The key literal decides which script reaches a fragment, and the fragment's name is only a
	// label that repeats it. A mistyped literal still compiles, but it leaves the script's real
	// key without an entry.
	Conditions.Add(0x2C1B0B76u, [this]() { return Condition_2C1B0B76(); });
	// The return matters in the condition rows: it hands the fragment's answer back through the
	// table.
	Conditions.Add(0x1F44F3B6u, [this]() { return Condition_1F44F3B6(); });
	Conditions.Add(0x089FDF8Du, [this]() { return Condition_089FDF8D(); });
	// Keys use all 32 bits. 0xED31DE0F is above 0x7FFFFFFF and would turn negative in an int32, so
	// code that passes keys on has to keep them in uint32, as the key getters below do.
	Conditions.Add(0xED31DE0Fu, [this]() { return Condition_ED31DE0F(); });
	Conditions.Add(0xDE6E26CFu, [this]() { return Condition_DE6E26CF(); });
	Conditions.Add(0x7D133AA9u, [this]() { return Condition_7D133AA9(); });
	Conditions.Add(0x6AC81692u, [this]() { return Condition_6AC81692(); });
	Conditions.Add(0xC9B50AF4u, [this]() { return Condition_C9B50AF4(); });
	Conditions.Add(0xFAEAF234u, [this]() { return Condition_FAEAF234(); });
	Conditions.Add(0x5997EE52u, [this]() { return Condition_5997EE52(); });
	Conditions.Add(0xEBD2F30Eu, [this]() { return Condition_EBD2F30E(); });
	Conditions.Add(0x7BF017A8u, [this]() { return Condition_7BF017A8(); });
	Conditions.Add(0x6C2B3B93u, [this]() { return Condition_6C2B3B93(); });
	Conditions.Add(0x31C05BFDu, [this]() { return Condition_31C05BFD(); });
	Conditions.Add(0x92BD479Bu, [this]() { return Condition_92BD479B(); });
	Conditions.Add(0x85666BA0u, [this]() { return Condition_85666BA0(); });
	Conditions.Add(0xB6399360u, [this]() { return Condition_B6399360(); });
	// The rows are not sorted by key: 0x11D21A5B follows 0xB6399360. A lookup goes by key and not
	// by position, so a row can move within its table without changing what its key runs.
	Conditions.Add(0x11D21A5Bu, [this]() { return Condition_11D21A5B(); });
	Conditions.Add(0x06093660u, [this]() { return Condition_06093660(); });
	Conditions.Add(0x1112073Eu, [this]() { return Condition_1112073E(); });
	Conditions.Add(0xA5B43763u, [this]() { return Condition_A5B43763(); });
	// Second key for the fragment of the row above: 0xA5B43763 and 0xFAF4E652 both run
	// Condition_A5B43763. A change to that fragment therefore changes the answer for both script
	// texts.
	Conditions.Add(0xFAF4E652u, [this]() { return Condition_A5B43763(); });
	Conditions.Add(0x06C92B05u, [this]() { return Condition_06C92B05(); });
	Conditions.Add(0x3596D3C5u, [this]() { return Condition_3596D3C5(); });
	Conditions.Add(0x96EBCFA3u, [this]() { return Condition_96EBCFA3(); });
	Conditions.Add(0xB95D97D5u, [this]() { return Condition_B95D97D5(); });
	Conditions.Add(0xEB3ED7A4u, [this]() { return Condition_EB3ED7A4(); });
	// Shares Condition_EB3ED7A4 with the row above. If the two scripts ever have to differ, this
	// key needs a fragment of its own.
	Conditions.Add(0xA589753Du, [this]() { return Condition_EB3ED7A4(); });
	Conditions.Add(0x06F4695Bu, [this]() { return Condition_06F4695B(); });
	Conditions.Add(0x711B4276u, [this]() { return Condition_711B4276(); });
	Conditions.Add(0xF6E28AEBu, [this]() { return Condition_F6E28AEB(); });
	Conditions.Add(0x559F968Du, [this]() { return Condition_559F968D(); });
	Conditions.Add(0x66C06E4Du, [this]() { return Condition_66C06E4D(); });
	Conditions.Add(0x040371A6u, [this]() { return Condition_040371A6(); });
	Conditions.Add(0x73B0FEE2u, [this]() { return Condition_73B0FEE2(); });
	Conditions.Add(0x57342A19u, [this]() { return Condition_57342A19(); });
	Conditions.Add(0x9C84313Au, [this]() { return Condition_9C84313A(); });
	Conditions.Add(0x8B5F1D01u, [this]() { return Condition_8B5F1D01(); });
	Conditions.Add(0x8B2EF91Au, [this]() { return Condition_8B2EF91A(); });
	Conditions.Add(0x5CC742D1u, [this]() { return Condition_5CC742D1(); });
	Conditions.Add(0xE66679C5u, [this]() { return Condition_E66679C5(); });
	Conditions.Add(0xD595AF8Du, [this]() { return Condition_D595AF8D(); });
	Conditions.Add(0xE6CA574Du, [this]() { return Condition_E6CA574D(); });
	Conditions.Add(0xD10B4B0Cu, [this]() { return Condition_D10B4B0C(); });
	Conditions.Add(0xAED29F2Cu, [this]() { return Condition_AED29F2C(); });
	Conditions.Add(0x7276576Au, [this]() { return Condition_7276576A(); });
	Conditions.Add(0xE5A7309Fu, [this]() { return Condition_E5A7309F(); });
	Conditions.Add(0xC3F1CD97u, [this]() { return Condition_C3F1CD97(); });
	Conditions.Add(0x625EF802u, [this]() { return Condition_625EF802(); });
	Conditions.Add(0x4408050Au, [this]() { return Condition_4408050A(); });
	Conditions.Add(0xF74DBCE2u, [this]() { return Condition_F74DBCE2(); });
	Conditions.Add(0x7F5EAEA7u, [this]() { return Condition_7F5EAEA7(); });
	Conditions.Add(0xCFC72EE1u, [this]() { return Condition_CFC72EE1(); });
	Conditions.Add(0xFC98D621u, [this]() { return Condition_FC98D621(); });
	Conditions.Add(0x5FE5CA47u, [this]() { return Condition_5FE5CA47(); });
	Conditions.Add(0x8D17BD06u, [this]() { return Condition_8D17BD06(); });
	Conditions.Add(0x2A76E4A3u, [this]() { return Condition_2A76E4A3(); });
	Conditions.Add(0x06D857F7u, [this]() { return Condition_06D857F7(); });
	Conditions.Add(0x24506CD6u, [this]() { return Condition_24506CD6(); });
	Conditions.Add(0x799F6A9Cu, [this]() { return Condition_799F6A9C(); });
	Conditions.Add(0xBAFFDB9Au, [this]() { return Condition_BAFFDB9A(); });
	Conditions.Add(0xDBE0BD47u, [this]() { return Condition_DBE0BD47(); });
	Conditions.Add(0xA2719B9Eu, [this]() { return Condition_A2719B9E(); });
	Conditions.Add(0x0184DF91u, [this]() { return Condition_0184DF91(); });
	Conditions.Add(0x41F74F11u, [this]() { return Condition_41F74F11(); });
	Conditions.Add(0xA5DFE49Eu, [this]() { return Condition_A5DFE49E(); });
	Conditions.Add(0x70341A95u, [this]() { return Condition_70341A95(); });
	// Last of the 69 condition rows. Two of them are second keys, so the rows reach 67 different
	// fragments.
	Conditions.Add(0x73759C23u, [this]() { return Condition_73759C23(); });
	// From here on the rows fill the instruction table. These lambdas return nothing, because an
	// instruction works through its effects. The two tables are separate, so a key entered here is
	// not found by a lookup among the conditions.
	Instructions.Add(0xCD5A2133u, [this]() { Instruction_CD5A2133(); });
	Instructions.Add(0x1F560091u, [this]() { Instruction_1F560091(); });
	// Second key for Instruction_1F560091, so either of two script keys triggers the same effects.
	Instructions.Add(0xFE05D9F3u, [this]() { Instruction_1F560091(); });
	Instructions.Add(0xA66D871Au, [this]() { Instruction_A66D871A(); });
	Instructions.Add(0x95327FDAu, [this]() { Instruction_95327FDA(); });
	// 0xC9B2BEBF has no fragment named after it; it runs Instruction_95327FDA like the row above.
	Instructions.Add(0xC9B2BEBFu, [this]() { Instruction_95327FDA(); });
	Instructions.Add(0x303CC5DAu, [this]() { Instruction_303CC5DA(); });
	Instructions.Add(0x5B0B63F3u, [this]() { Instruction_5B0B63F3(); });
	Instructions.Add(0xC424EEF2u, [this]() { Instruction_C424EEF2(); });
	Instructions.Add(0xF77B1632u, [this]() { Instruction_F77B1632(); });
	Instructions.Add(0x54060A54u, [this]() { Instruction_54060A54(); });
	Instructions.Add(0xAF1348DBu, [this]() { Instruction_AF1348DB(); });
	Instructions.Add(0x9C4CB01Bu, [this]() { Instruction_9C4CB01B(); });
	Instructions.Add(0x57BE895Eu, [this]() { Instruction_57BE895E(); });
	Instructions.Add(0x64E1719Eu, [this]() { Instruction_64E1719E(); });
	Instructions.Add(0x5EF5D57Au, [this]() { Instruction_5EF5D57A(); });
	Instructions.Add(0x88116B54u, [this]() { Instruction_88116B54(); });
	Instructions.Add(0x1B2EBA95u, [this]() { Instruction_1B2EBA95(); });
	Instructions.Add(0x28714255u, [this]() { Instruction_28714255(); });
	// The leading zero does not change the value. It keeps the literal at eight digits, so that a
	// text search for 0663B1C4 finds both the row and the fragment.
	Instructions.Add(0x0663B1C4u, [this]() { Instruction_0663B1C4(); });
	Instructions.Add(0x4346E47Cu, [this]() { Instruction_4346E47C(); });
	Instructions.Add(0xD0870FEAu, [this]() { Instruction_D0870FEA(); });
	Instructions.Add(0x44204F87u, [this]() { Instruction_44204F87(); });
	// Second key for Instruction_44204F87. Removing that fragment means dealing with both rows.
	Instructions.Add(0xC259E028u, [this]() { Instruction_44204F87(); });
	Instructions.Add(0x777FB747u, [this]() { Instruction_777FB747(); });
	Instructions.Add(0x14BD5E06u, [this]() { Instruction_14BD5E06(); });
	// Second key for Instruction_14BD5E06. Here too the key and the fragment's name differ on
	// purpose, so the row must not be "corrected" to match the literal.
	Instructions.Add(0x2F17E9AEu, [this]() { Instruction_14BD5E06(); });
	Instructions.Add(0xBB439F9Fu, [this]() { Instruction_BB439F9F(); });
	Instructions.Add(0xD07439B6u, [this]() { Instruction_D07439B6(); });
	Instructions.Add(0xE39EFA25u, [this]() { Instruction_E39EFA25(); });
	Instructions.Add(0x73BC1E83u, [this]() { Instruction_73BC1E83(); });
	Instructions.Add(0xE9F167DAu, [this]() { Instruction_E9F167DA(); });
	Instructions.Add(0x2C04A9A0u, [this]() { Instruction_2C04A9A0(); });
	Instructions.Add(0x406F927Du, [this]() { Instruction_406F927D(); });
	Instructions.Add(0x2B583454u, [this]() { Instruction_2B583454(); });
	Instructions.Add(0x7C02A167u, [this]() { Instruction_7C02A167(); });
	Instructions.Add(0x37F337EFu, [this]() { Instruction_37F337EF(); });
	Instructions.Add(0x3091F8C0u, [this]() { Instruction_3091F8C0(); });
	Instructions.Add(0x58D736D4u, [this]() { Instruction_58D736D4(); });
	Instructions.Add(0xBC058253u, [this]() { Instruction_BC058253(); });
	Instructions.Add(0x4158C079u, [this]() { Instruction_4158C079(); });
	Instructions.Add(0x86614C53u, [this]() { Instruction_86614C53(); });
	Instructions.Add(0x44795FCFu, [this]() { Instruction_44795FCF(); });
	Instructions.Add(0x8CD1947Cu, [this]() { Instruction_8CD1947C(); });
	Instructions.Add(0xAD06B0DBu, [this]() { Instruction_AD06B0DB(); });
	Instructions.Add(0x448F83EEu, [this]() { Instruction_448F83EE(); });
	Instructions.Add(0x4BFCDE8Fu, [this]() { Instruction_4BFCDE8F(); });
	Instructions.Add(0xC6887A44u, [this]() { Instruction_C6887A44(); });
	Instructions.Add(0xD98C74DBu, [this]() { Instruction_D98C74DB(); });
	Instructions.Add(0xB6A163C3u, [this]() { Instruction_B6A163C3(); });
	Instructions.Add(0x54EBE3CCu, [this]() { Instruction_54EBE3CC(); });
	Instructions.Add(0x43A8AD5Eu, [this]() { Instruction_43A8AD5E(); });
	Instructions.Add(0x205D286Au, [this]() { Instruction_205D286A(); });
	Instructions.Add(0x44CE288Du, [this]() { Instruction_44CE288D(); });
	Instructions.Add(0x45997C7Fu, [this]() { Instruction_45997C7F(); });
	Instructions.Add(0xAAE37850u, [this]() { Instruction_AAE37850(); });
	Instructions.Add(0xCB2A1480u, [this]() { Instruction_CB2A1480(); });
	Instructions.Add(0x9E6083BEu, [this]() { Instruction_9E6083BE(); });
	Instructions.Add(0x99079653u, [this]() { Instruction_99079653(); });
	Instructions.Add(0x06ECABC4u, [this]() { Instruction_06ECABC4(); });
	Instructions.Add(0x2317A557u, [this]() { Instruction_2317A557(); });
	Instructions.Add(0xD52BBBACu, [this]() { Instruction_D52BBBAC(); });
	Instructions.Add(0x2EBCD588u, [this]() { Instruction_2EBCD588(); });
	Instructions.Add(0xA050FBB9u, [this]() { Instruction_A050FBB9(); });
	Instructions.Add(0x08082A4Fu, [this]() { Instruction_08082A4F(); });
	Instructions.Add(0xBC4A9C8Eu, [this]() { Instruction_BC4A9C8E(); });
	Instructions.Add(0x7650F24Eu, [this]() { Instruction_7650F24E(); });
	Instructions.Add(0x52689C86u, [this]() { Instruction_52689C86(); });
	Instructions.Add(0x3606A180u, [this]() { Instruction_3606A180(); });
	Instructions.Add(0xFA56474Du, [this]() { Instruction_FA56474D(); });
	Instructions.Add(0x6B7C45C8u, [this]() { Instruction_6B7C45C8(); });
	Instructions.Add(0x25BB18D1u, [this]() { Instruction_25BB18D1(); });
	Instructions.Add(0x89689529u, [this]() { Instruction_89689529(); });
	Instructions.Add(0x5BB1664Du, [this]() { Instruction_5BB1664D(); });
	Instructions.Add(0xB212F42Au, [this]() { Instruction_B212F42A(); });
	Instructions.Add(0xE97EF4D2u, [this]() { Instruction_E97EF4D2(); });
	Instructions.Add(0x65FE5836u, [this]() { Instruction_65FE5836(); });
	Instructions.Add(0x10411C46u, [this]() { Instruction_10411C46(); });
	Instructions.Add(0x5B8080F4u, [this]() { Instruction_5B8080F4(); });
	Instructions.Add(0xA7BC1E8Du, [this]() { Instruction_A7BC1E8D(); });
	Instructions.Add(0x98EA5D52u, [this]() { Instruction_98EA5D52(); });
	Instructions.Add(0x0D9E0253u, [this]() { Instruction_0D9E0253(); });
	Instructions.Add(0xAEE31E35u, [this]() { Instruction_AEE31E35(); });
	Instructions.Add(0xE96DCD91u, [this]() { Instruction_E96DCD91(); });
	Instructions.Add(0xDA323551u, [this]() { Instruction_DA323551(); });
	Instructions.Add(0x934DAE1Eu, [this]() { Instruction_934DAE1E(); });
	Instructions.Add(0xA01256DEu, [this]() { Instruction_A01256DE(); });
	Instructions.Add(0x036F4AB8u, [this]() { Instruction_036F4AB8(); });
	Instructions.Add(0x14B46683u, [this]() { Instruction_14B46683(); });
	Instructions.Add(0x7CCFF7CEu, [this]() { Instruction_7CCFF7CE(); });
	Instructions.Add(0xAF69B46Fu, [this]() { Instruction_AF69B46F(); });
	Instructions.Add(0x9C364CAFu, [this]() { Instruction_9C364CAF(); });
	Instructions.Add(0x3F4B50C9u, [this]() { Instruction_3F4B50C9(); });
	Instructions.Add(0xB78C2EE0u, [this]() { Instruction_B78C2EE0(); });
	Instructions.Add(0x84D3D620u, [this]() { Instruction_84D3D620(); });
	Instructions.Add(0x27AECA46u, [this]() { Instruction_27AECA46(); });
	Instructions.Add(0xADD60E99u, [this]() { Instruction_ADD60E99(); });
	Instructions.Add(0x9E89F659u, [this]() { Instruction_9E89F659(); });
	Instructions.Add(0x3E012818u, [this]() { Instruction_3E012818(); });
	Instructions.Add(0x0D5ED0D8u, [this]() { Instruction_0D5ED0D8(); });
	Instructions.Add(0x6643E818u, [this]() { Instruction_6643E818(); });
	Instructions.Add(0x551C10D8u, [this]() { Instruction_551C10D8(); });
	Instructions.Add(0x34901EB2u, [this]() { Instruction_34901EB2(); });
	Instructions.Add(0x07CFE672u, [this]() { Instruction_07CFE672(); });
	Instructions.Add(0xA4B2FA14u, [this]() { Instruction_A4B2FA14(); });
	Instructions.Add(0x3B58123Du, [this]() { Instruction_3B58123D(); });
	Instructions.Add(0x9CB18037u, [this]() { Instruction_9CB18037(); });
	Instructions.Add(0xAE039CD7u, [this]() { Instruction_AE039CD7(); });
	Instructions.Add(0x7338F919u, [this]() { Instruction_7338F919(); });
	Instructions.Add(0x625F5D07u, [this]() { Instruction_625F5D07(); });
	// Second key for Instruction_625F5D07, the last shared fragment in the table.
	Instructions.Add(0x355413E4u, [this]() { Instruction_625F5D07(); });
	// Last of the 112 instruction rows. Five of them are second keys, so the rows reach 107
	// different fragments. A new script needs a declaration in the header, a definition and a row
	// in the matching table; without the row the fragment still compiles, but no key leads to it.
	Instructions.Add(0x8D258DBCu, [this]() { Instruction_8D258DBC(); });
}

// Gives the class a methods provider can be checked against.
UClass* UCorvaneExpressoScripts::GetUserMethodsInterface()
{
	return UCorvaneMethodsProvider::StaticClass();
}

// Reads the weak pointer that BindGlobals sets last.
UArticyGlobalVariables* UCorvaneExpressoScripts::GetBoundGlobals()
{
	// Get yields null once the object has been destroyed, so callers have to test the result even
	// after a successful bind. It is also null when the last bind was given an object of another
	// class.
	return BoundGlobals.Get();
}

// Works for binding and unbinding alike, because each call assigns every alias, whatever was bound
// before. Nothing from an earlier story state can remain next to sets of a new one. A namespace
// added to the story needs a line here, an alias in the header and an entry in
// GetNamespaceAliases.
void UCorvaneExpressoScripts::BindGlobals(UArticyGlobalVariables* Globals)
{
	// Cast gives null both for a null argument and for an object of an unrelated class, so one
	// test of Story per line covers both cases.
	UCorvaneGlobalVariables* Story = Cast<UCorvaneGlobalVariables>(Globals);
	// Each alias takes the set object that Story refers to at this moment. If Story were given
	// another set object later, the alias would still point at the old one until the next bind. A
	// set that is null in Story simply leaves its own alias null, without affecting the others.
	Tests = Story ? Story->Tests.Get() : nullptr;
	Legacy = Story ? Story->Legacy.Get() : nullptr;
	L03_SQNoraVellan = Story ? Story->L03_SQNoraVellan.Get() : nullptr;
	ProgrammingTests = Story ? Story->ProgrammingTests.Get() : nullptr;
	Skill = Story ? Story->Skill.Get() : nullptr;
	Approval = Story ? Story->Approval.Get() : nullptr;
	L03_SQLawAndOrder = Story ? Story->L03_SQLawAndOrder.Get() : nullptr;
	L09_MQ = Story ? Story->L09_MQ.Get() : nullptr;
	L11_MQ = Story ? Story->L11_MQ.Get() : nullptr;
	L11_OpenCity = Story ? Story->L11_OpenCity.Get() : nullptr;
	L03_EV_Grocery = Story ? Story->L03_EV_Grocery.Get() : nullptr;
	L03_MQ = Story ? Story->L03_MQ.Get() : nullptr;
	L03_EV_GrafittiArtist = Story ? Story->L03_EV_GrafittiArtist.Get() : nullptr;
	L03_SQOnceAThief = Story ? Story->L03_SQOnceAThief.Get() : nullptr;
	L03_SQDrugDealer = Story ? Story->L03_SQDrugDealer.Get() : nullptr;
	L06_MQ = Story ? Story->L06_MQ.Get() : nullptr;
	L05_MQ = Story ? Story->L05_MQ.Get() : nullptr;
	Prisoners = Story ? Story->Prisoners.Get() : nullptr;
	L24_ElectionResults = Story ? Story->L24_ElectionResults.Get() : nullptr;
	L20_OpenCity = Story ? Story->L20_OpenCity.Get() : nullptr;
	L17_Prison = Story ? Story->L17_Prison.Get() : nullptr;
	L19_PoliceStation = Story ? Story->L19_PoliceStation.Get() : nullptr;
	Elections = Story ? Story->Elections.Get() : nullptr;
	L11_BeKindRewind = Story ? Story->L11_BeKindRewind.Get() : nullptr;
	L21_SQ_Isolde = Story ? Story->L21_SQ_Isolde.Get() : nullptr;
	L12_MQ = Story ? Story->L12_MQ.Get() : nullptr;
	L14_MQ_Hospital2 = Story ? Story->L14_MQ_Hospital2.Get() : nullptr;
	L27_MQ = Story ? Story->L27_MQ.Get() : nullptr;
	Evaluation = Story ? Story->Evaluation.Get() : nullptr;
	Directives = Story ? Story->Directives.Get() : nullptr;
	L24_MQ = Story ? Story->L24_MQ.Get() : nullptr;
	NewVariableSet = Story ? Story->NewVariableSet.Get() : nullptr;
	Prompt = Story ? Story->Prompt.Get() : nullptr;
	DLC_L02 = Story ? Story->DLC_L02.Get() : nullptr;
	DLC_L03 = Story ? Story->DLC_L03.Get() : nullptr;
	DLC_L05 = Story ? Story->DLC_L05.Get() : nullptr;
	DLC_L07 = Story ? Story->DLC_L07.Get() : nullptr;
	DLC_L10 = Story ? Story->DLC_L10.Get() : nullptr;
	NewVariableSet_01 = Story ? Story->NewVariableSet_01.Get() : nullptr;
	DLC_L08 = Story ? Story->DLC_L08.Get() : nullptr;
	DLC_L04 = Story ? Story->DLC_L04.Get() : nullptr;
	DLC_L06 = Story ? Story->DLC_L06.Get() : nullptr;
	// Stores the result of the cast and not the argument, so the bound object and the aliases
	// agree: with a foreign object all of them are null.
	BoundGlobals = Story;
}

// Reports an approval change to the UI and does nothing else: no approval variable is written
// here. The calling instruction has to change the variable itself, as this call would otherwise
// show a change that the story state does not contain.
void UCorvaneExpressoScripts::AddApprovalPoints(const FString& Name, int32 Points)
{
	// The scripts object itself serves as the context for finding the manager, so it has to belong
	// to the world whose UI should react. Without a manager the message is dropped, not queued for
	// later.
	if (AUIManager* UIManager = UUIFunctionLibrary::GetUIManager(this))
	{
		// Name and Points go on unchanged. There is no clamping and no check for zero or negative
		// values, so the manager receives exactly what the instruction passed.
		UIManager->OnApprovalRatingPointsAdded(Name, Points);
	}
}

// Follows the same path as AddApprovalPoints, with only a name to pass on.
void UCorvaneExpressoScripts::ShowPrompt(const FString& PromptName)
{
	// Looked up anew on each call and not cached, so a manager that appears or is replaced between
	// two scripts is picked up.
	if (AUIManager* UIManager = UUIFunctionLibrary::GetUIManager(this))
	{
		// The name is not checked here, so an empty or unknown one reaches the manager as it is.
		UIManager->ShowPromptUIText(PromptName);
	}
}

// Returns a copy, so the caller can sort or change the array without touching the table.
TArray<uint32> UCorvaneExpressoScripts::GetConditionKeys() const
{
	TArray<uint32> Keys;
	// Lists keys, not fragments. The constructor's rows give 69 keys, including both keys of each
	// shared fragment, so the length must not be taken for the number of condition functions.
	Conditions.GetKeys(Keys);
	// Nothing sorts the keys, so a caller that compares them with another list should sort both or
	// compare them as sets.
	return Keys;
}

// Counterpart of GetConditionKeys for the instruction table, likewise returned as an unsorted
// copy.
TArray<uint32> UCorvaneExpressoScripts::GetInstructionKeys() const
{
	TArray<uint32> Keys;
	// The constructor's rows give 112 keys here, for 107 fragments.
	Instructions.GetKeys(Keys);
	return Keys;
}

// Gives the aliases under their common base class, so a caller can go through all namespaces
// without knowing their types.
TArray<UArticyBaseVariableSet*> UCorvaneExpressoScripts::GetNamespaceAliases() const
{
	// The array has 42 entries in every state: an unbound or destroyed set gives a null entry
	// instead of being left out, so positions stay fixed and each entry needs a null test. The
	// order matches the assignments in BindGlobals and does not follow level numbers: DLC_L08 is
	// at index 39, DLC_L04 at 40 and DLC_L06 at 41. Converting each pointer to the base class
	// needs the full class definitions, which is one reason for including every variable set
	// header above.
	return {
		Tests.Get(),
		Legacy.Get(),
		L03_SQNoraVellan.Get(),
		ProgrammingTests.Get(),
		Skill.Get(),
		Approval.Get(),
		L03_SQLawAndOrder.Get(),
		L09_MQ.Get(),
		L11_MQ.Get(),
		L11_OpenCity.Get(),
		L03_EV_Grocery.Get(),
		L03_MQ.Get(),
		L03_EV_GrafittiArtist.Get(),
		L03_SQOnceAThief.Get(),
		L03_SQDrugDealer.Get(),
		L06_MQ.Get(),
		L05_MQ.Get(),
		Prisoners.Get(),
		L24_ElectionResults.Get(),
		L20_OpenCity.Get(),
		L17_Prison.Get(),
		L19_PoliceStation.Get(),
		Elections.Get(),
		L11_BeKindRewind.Get(),
		L21_SQ_Isolde.Get(),
		L12_MQ.Get(),
		L14_MQ_Hospital2.Get(),
		L27_MQ.Get(),
		Evaluation.Get(),
		Directives.Get(),
		L24_MQ.Get(),
		NewVariableSet.Get(),
		Prompt.Get(),
		DLC_L02.Get(),
		DLC_L03.Get(),
		DLC_L05.Get(),
		DLC_L07.Get(),
		DLC_L10.Get(),
		NewVariableSet_01.Get(),
		DLC_L08.Get(),
		DLC_L04.Get(),
		DLC_L06.Get(),
	};
}
