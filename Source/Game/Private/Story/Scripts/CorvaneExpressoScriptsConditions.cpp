/*
 * Answers yes-or-no questions about story state, such as whether a skill, approval or quest number
 * has reached a threshold or whether a flag is set. Each method stands alone: it confirms that the
 * variable group it needs is bound, reads the current values and compares them, and it neither
 * calls another condition nor sets a variable. The numbers and flags are shared with the
 * Instruction_ methods of the same class, which write many of them, so an answer can change as
 * soon as an instruction has run. Because an unbound group gives false, two conditions that look
 * like opposites can both be false.
 */
#include "Story/Scripts/CorvaneExpressoScripts.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyInt.h"
#include "Story/Variables/CorvaneApprovalVariables.h"
#include "Story/Variables/CorvaneDLC_L02Variables.h"
#include "Story/Variables/CorvaneDLC_L03Variables.h"
#include "Story/Variables/CorvaneDLC_L05Variables.h"
#include "Story/Variables/CorvaneDLC_L06Variables.h"
#include "Story/Variables/CorvaneDLC_L07Variables.h"
#include "Story/Variables/CorvaneDLC_L08Variables.h"
#include "Story/Variables/CorvaneL03_EV_GrafittiArtistVariables.h"
#include "Story/Variables/CorvaneL03_EV_GroceryVariables.h"
#include "Story/Variables/CorvaneL03_SQDrugDealerVariables.h"
#include "Story/Variables/CorvaneL05_MQVariables.h"
#include "Story/Variables/CorvaneL11_OpenCityVariables.h"
#include "Story/Variables/CorvaneL12_MQVariables.h"
#include "Story/Variables/CorvaneL17_PrisonVariables.h"
#include "Story/Variables/CorvaneL20_OpenCityVariables.h"
#include "Story/Variables/CorvaneL27_MQVariables.h"
#include "Story/Variables/CorvanePromptVariables.h"
#include "Story/Variables/CorvaneSkillVariables.h"

// A condition reads its variables through the bound aliases; without them it is false.

// Skill.Psychology > 0
bool UCorvaneExpressoScripts::Condition_8F661710()
{
	// The order of the two operands matters: && stops at a failed IsValid(), so the alias is never
	// dereferenced while unbound. Only the alias is tested, so the read relies on a bound group
	// having its Psychology variable in place.
	return Skill.IsValid() && Skill->Psychology->Get() > 0;
}

// Skill.Psychology > 1
bool UCorvaneExpressoScripts::Condition_2C1B0B76()
{
	return Skill.IsValid() && Skill->Psychology->Get() > 1;
}

// Skill.Psychology > 2
bool UCorvaneExpressoScripts::Condition_1F44F3B6()
{
	return Skill.IsValid() && Skill->Psychology->Get() > 2;
}

// Skill.Psychology > 5
bool UCorvaneExpressoScripts::Condition_089FDF8D()
{
	return Skill.IsValid() && Skill->Psychology->Get() > 5;
}

// Skill.Psychology >= 1
bool UCorvaneExpressoScripts::Condition_ED31DE0F()
{
	// For whole numbers this gives the same answer as the "> 0" test in Condition_8F661710. Both
	// methods exist because the two expressions are written differently, so a change to one
	// threshold does not carry over to the other.
	return Skill.IsValid() && Skill->Psychology->Get() >= 1;
}

// Skill.Psychology >= 2
bool UCorvaneExpressoScripts::Condition_DE6E26CF()
{
	return Skill.IsValid() && Skill->Psychology->Get() >= 2;
}

// Skill.Psychology >= 3
bool UCorvaneExpressoScripts::Condition_7D133AA9()
{
	return Skill.IsValid() && Skill->Psychology->Get() >= 3;
}

// Skill.Psychology >= 4
bool UCorvaneExpressoScripts::Condition_6AC81692()
{
	return Skill.IsValid() && Skill->Psychology->Get() >= 4;
}

// Skill.Psychology >= 5
bool UCorvaneExpressoScripts::Condition_C9B50AF4()
{
	return Skill.IsValid() && Skill->Psychology->Get() >= 5;
}

// Skill.Psychology >= 6
bool UCorvaneExpressoScripts::Condition_FAEAF234()
{
	return Skill.IsValid() && Skill->Psychology->Get() >= 6;
}

// Skill.Psychology >= 7
bool UCorvaneExpressoScripts::Condition_5997EE52()
{
	// The Psychology tests are minimums, not separate bands. A value of 6 passes every one of them
	// except this one, so a choice between several tiers has to ask for the highest first.
	return Skill.IsValid() && Skill->Psychology->Get() >= 7;
}

// Skill.Deduction > 1
bool UCorvaneExpressoScripts::Condition_EBD2F30E()
{
	return Skill.IsValid() && Skill->Deduction->Get() > 1;
}

// Skill.Deduction > 3
bool UCorvaneExpressoScripts::Condition_7BF017A8()
{
	return Skill.IsValid() && Skill->Deduction->Get() > 3;
}

// Skill.Deduction > 4
bool UCorvaneExpressoScripts::Condition_6C2B3B93()
{
	// Strictly greater, so a Deduction of 4 fails here although it passes both "> 3" and ">= 4"; 5
	// is the lowest value that passes.
	return Skill.IsValid() && Skill->Deduction->Get() > 4;
}

// Skill.Deduction >= 2
bool UCorvaneExpressoScripts::Condition_31C05BFD()
{
	return Skill.IsValid() && Skill->Deduction->Get() >= 2;
}

// Skill.Deduction >= 3
bool UCorvaneExpressoScripts::Condition_92BD479B()
{
	return Skill.IsValid() && Skill->Deduction->Get() >= 3;
}

// Skill.Deduction >= 4
bool UCorvaneExpressoScripts::Condition_85666BA0()
{
	return Skill.IsValid() && Skill->Deduction->Get() >= 4;
}

// Skill.Deduction >= 7
bool UCorvaneExpressoScripts::Condition_B6399360()
{
	return Skill.IsValid() && Skill->Deduction->Get() >= 7;
}

// Skill.Engineering > 3
bool UCorvaneExpressoScripts::Condition_11D21A5B()
{
	return Skill.IsValid() && Skill->Engineering->Get() > 3;
}

// Skill.Engineering > 4
bool UCorvaneExpressoScripts::Condition_06093660()
{
	return Skill.IsValid() && Skill->Engineering->Get() > 4;
}

// Skill.Engineering >= 2
bool UCorvaneExpressoScripts::Condition_1112073E()
{
	return Skill.IsValid() && Skill->Engineering->Get() >= 2;
}

// Skill.Engineering >= 4
bool UCorvaneExpressoScripts::Condition_A5B43763()
{
	return Skill.IsValid() && Skill->Engineering->Get() >= 4;
}

// Skill.Engineering >= 5
bool UCorvaneExpressoScripts::Condition_06C92B05()
{
	return Skill.IsValid() && Skill->Engineering->Get() >= 5;
}

// Skill.Engineering >= 6
bool UCorvaneExpressoScripts::Condition_3596D3C5()
{
	return Skill.IsValid() && Skill->Engineering->Get() >= 6;
}

// Skill.Engineering >= 7
bool UCorvaneExpressoScripts::Condition_96EBCFA3()
{
	return Skill.IsValid() && Skill->Engineering->Get() >= 7;
}

// Skill.Engineering >= 9
bool UCorvaneExpressoScripts::Condition_B95D97D5()
{
	// The step from the previous Engineering threshold is two, not one: a value of 8 passes ">= 7"
	// but still fails here.
	return Skill.IsValid() && Skill->Engineering->Get() >= 9;
}

// Skill.Armor>=4
bool UCorvaneExpressoScripts::Condition_EB3ED7A4()
{
	return Skill.IsValid() && Skill->Armor->Get() >= 4;
}

// Skill.Armor >= 5
bool UCorvaneExpressoScripts::Condition_06F4695B()
{
	return Skill.IsValid() && Skill->Armor->Get() >= 5;
}

// Approval.Isolde >= 1
bool UCorvaneExpressoScripts::Condition_711B4276()
{
	return Approval.IsValid() && Approval->Isolde->Get() >= 1;
}

// Approval.Isolde >= 4
bool UCorvaneExpressoScripts::Condition_F6E28AEB()
{
	// With Approval bound this is the exact opposite of Condition_040371A6: 3 fails here and
	// passes there, 4 does the reverse. Instruction_CD5A2133, which adds 1, is enough to move 3
	// across that line.
	return Approval.IsValid() && Approval->Isolde->Get() >= 4;
}

// Approval.Isolde >= 5
bool UCorvaneExpressoScripts::Condition_559F968D()
{
	return Approval.IsValid() && Approval->Isolde->Get() >= 5;
}

// Approval.Isolde >= 6
bool UCorvaneExpressoScripts::Condition_66C06E4D()
{
	return Approval.IsValid() && Approval->Isolde->Get() >= 6;
}

// Approval.Isolde <= 3
bool UCorvaneExpressoScripts::Condition_040371A6()
{
	// There is no lower limit, so zero and negative approval pass as well, for example the -2 that
	// Instruction_5B0B63F3 stores.
	return Approval.IsValid() && Approval->Isolde->Get() <= 3;
}

// Approval.Bastian >= 3
bool UCorvaneExpressoScripts::Condition_73B0FEE2()
{
	return Approval.IsValid() && Approval->Bastian->Get() >= 3;
}

// Approval.Bastian >= 7
bool UCorvaneExpressoScripts::Condition_57342A19()
{
	return Approval.IsValid() && Approval->Bastian->Get() >= 7;
}

// Approval.Quillan >= 3
bool UCorvaneExpressoScripts::Condition_9C84313A()
{
	return Approval.IsValid() && Approval->Quillan->Get() >= 3;
}

// Approval.Quillan >= 4
bool UCorvaneExpressoScripts::Condition_8B5F1D01()
{
	return Approval.IsValid() && Approval->Quillan->Get() >= 4;
}

// Approval.Oriel >= 3
bool UCorvaneExpressoScripts::Condition_8B2EF91A()
{
	return Approval.IsValid() && Approval->Oriel->Get() >= 3;
}

// Approval.Greyholt >= 2
bool UCorvaneExpressoScripts::Condition_5CC742D1()
{
	return Approval.IsValid() && Approval->Greyholt->Get() >= 2;
}

// Approval.Fenwick <= 1
bool UCorvaneExpressoScripts::Condition_E66679C5()
{
	// Negative values count too: Instruction_88116B54 takes a Fenwick approval of 3 down to 0,
	// which passes.
	return Approval.IsValid() && Approval->Fenwick->Get() <= 1;
}

// DLC_L02.FanserviceOutcome > 1
bool UCorvaneExpressoScripts::Condition_D595AF8D()
{
	// The instructions store 1, 2 or 3 in FanserviceOutcome, and of these 2 and 3 pass. An outcome
	// of 3 also passes the next condition, so the two are not exclusive.
	return DLC_L02.IsValid() && DLC_L02->FanserviceOutcome->Get() > 1;
}

// DLC_L02.FanserviceOutcome > 2
bool UCorvaneExpressoScripts::Condition_E6CA574D()
{
	return DLC_L02.IsValid() && DLC_L02->FanserviceOutcome->Get() > 2;
}

// DLC_L02.FanserviceQuiz == 2
bool UCorvaneExpressoScripts::Condition_D10B4B0C()
{
	// An exact match on a counter that Instruction_3B58123D raises by 1. It holds at 2 and turns
	// false again on the next increment, when Condition_7276576A becomes true instead.
	return DLC_L02.IsValid() && DLC_L02->FanserviceQuiz->Get() == 2;
}

// DLC_L02.FanserviceQuiz != 2
bool UCorvaneExpressoScripts::Condition_AED29F2C()
{
	// Not a plain negation of Condition_D10B4B0C: when DLC_L02 is unbound, both return false.
	return DLC_L02.IsValid() && DLC_L02->FanserviceQuiz->Get() != 2;
}

// DLC_L02.FanserviceQuiz == 3
bool UCorvaneExpressoScripts::Condition_7276576A()
{
	return DLC_L02.IsValid() && DLC_L02->FanserviceQuiz->Get() == 3;
}

// DLC_L05.PrescriptionForDisasterQuestions < 3
bool UCorvaneExpressoScripts::Condition_E5A7309F()
{
	// The counter is raised one at a time by Instruction_9CB18037, so this passes at 0, 1 and 2
	// and stops passing at the third increment.
	return DLC_L05.IsValid() && DLC_L05->PrescriptionForDisasterQuestions->Get() < 3;
}

// DLC_L05.PrescriptionForDisasterQuestions >= 3
bool UCorvaneExpressoScripts::Condition_C3F1CD97()
{
	return DLC_L05.IsValid() && DLC_L05->PrescriptionForDisasterQuestions->Get() >= 3;
}

// DLC_L05.PrescriptionForDisasterQuestions < 6
bool UCorvaneExpressoScripts::Condition_625EF802()
{
	// Overlaps the test for 3 or more: a count of 4 satisfies both, so the two together describe
	// the range 3 to 5.
	return DLC_L05.IsValid() && DLC_L05->PrescriptionForDisasterQuestions->Get() < 6;
}

// DLC_L05.PrescriptionForDisasterQuestions >= 6
bool UCorvaneExpressoScripts::Condition_4408050A()
{
	return DLC_L05.IsValid() && DLC_L05->PrescriptionForDisasterQuestions->Get() >= 6;
}

// DLC_L05.PrescriptionForDisasterQuestions > 6
bool UCorvaneExpressoScripts::Condition_F74DBCE2()
{
	// Differs from Condition_4408050A only at exactly 6, which passes there and fails here; 7
	// passes both.
	return DLC_L05.IsValid() && DLC_L05->PrescriptionForDisasterQuestions->Get() > 6;
}

// DLC_L07.BodyTake == 1
bool UCorvaneExpressoScripts::Condition_7F5EAEA7()
{
	// Instruction_E96DCD91 stores the 1 tested here; Instruction_DA323551 stores 2, which makes
	// this false.
	return DLC_L07.IsValid() && DLC_L07->BodyTake->Get() == 1;
}

// L11_OpenCity.FenwickMeetingTeamPlaying == 1
bool UCorvaneExpressoScripts::Condition_CFC72EE1()
{
	// The variable holds one number at a time, so at most one of the three tests for 1, 2 and 3
	// can be true. All three are false for any other value.
	return L11_OpenCity.IsValid() && L11_OpenCity->FenwickMeetingTeamPlaying->Get() == 1;
}

// L11_OpenCity.FenwickMeetingTeamPlaying == 2
bool UCorvaneExpressoScripts::Condition_FC98D621()
{
	return L11_OpenCity.IsValid() && L11_OpenCity->FenwickMeetingTeamPlaying->Get() == 2;
}

// L11_OpenCity.FenwickMeetingTeamPlaying == 3
bool UCorvaneExpressoScripts::Condition_5FE5CA47()
{
	return L11_OpenCity.IsValid() && L11_OpenCity->FenwickMeetingTeamPlaying->Get() == 3;
}

// L11_OpenCity.BastianAQConfidence > 1
bool UCorvaneExpressoScripts::Condition_8D17BD06()
{
	// Setting the confidence to 1 with Instruction_6643E818 is not enough; one further increment
	// by Instruction_625F5D07 makes it 2 and this passes. Instruction_551C10D8 gets there directly
	// by storing 2.
	return L11_OpenCity.IsValid() && L11_OpenCity->BastianAQConfidence->Get() > 1;
}

// Approval.PublicTrust > Approval.UpholdLaw
bool UCorvaneExpressoScripts::Condition_2A76E4A3()
{
	// A tie counts as false: 3 against 3 fails here, while Condition_06D857F7 accepts it. Both
	// numbers come from the same group, so one validity check covers both reads.
	return Approval.IsValid() && Approval->PublicTrust->Get() > Approval->UpholdLaw->Get();
}

// Approval.PublicTrust >= Approval.UpholdLaw
bool UCorvaneExpressoScripts::Condition_06D857F7()
{
	return Approval.IsValid() && Approval->PublicTrust->Get() >= Approval->UpholdLaw->Get();
}

// Approval.Ferrand >= Approval.Fenwick
bool UCorvaneExpressoScripts::Condition_24506CD6()
{
	// A tie makes this and Condition_799F6A9C both true, for example at 2 and 2, so whichever is
	// asked first decides an even score.
	return Approval.IsValid() && Approval->Ferrand->Get() >= Approval->Fenwick->Get();
}

// Approval.Fenwick >= Approval.Ferrand
bool UCorvaneExpressoScripts::Condition_799F6A9C()
{
	return Approval.IsValid() && Approval->Fenwick->Get() >= Approval->Ferrand->Get();
}

// Approval.Bastian < 3 && L20_OpenCity.BastianInsideFishStore == true
bool UCorvaneExpressoScripts::Condition_BAFFDB9A()
{
	// The two halves read different groups, so each carries its own validity check and either
	// group being unbound gives false. An approval of 3 already fails, wherever Bastian is.
	return (Approval.IsValid() && Approval->Bastian->Get() < 3)
		&& (L20_OpenCity.IsValid() && L20_OpenCity->BastianInsideFishStore->GetByte() == 1);
}

// DLC_L03.InvestigationStatusUnexpectedFavorA == true &&
// DLC_L03.InvestigationStatusUnexpectedFavorB == true
bool UCorvaneExpressoScripts::Condition_DBE0BD47()
{
	return (DLC_L03.IsValid() && DLC_L03->InvestigationStatusUnexpectedFavorA->GetByte() == 1)
		&& (DLC_L03.IsValid() && DLC_L03->InvestigationStatusUnexpectedFavorB->GetByte() == 1);
}

// !(L03_SQDrugDealer.ShiftyDealerIsDead == true || L03_SQDrugDealer.ShiftyDealerHospital == true)
bool UCorvaneExpressoScripts::Condition_A2719B9E()
{
	// The unbound case has to leave before the negation below. With the check placed inside the
	// negated brackets, a missing group would come out as true instead of false.
	if (!L03_SQDrugDealer.IsValid())
	{
		return false;
	}
	// True only when neither flag is 1. If either the dead or the hospital flag is set, the inner
	// test is true and the result turns false.
	return !(L03_SQDrugDealer->ShiftyDealerIsDead->GetByte() == 1
		|| L03_SQDrugDealer->ShiftyDealerHospital->GetByte() == 1);
}

// DLC_L06.CatTalk1 == true && DLC_L06.CatTalk2 == true && DLC_L06.CatTalk3 == true
bool UCorvaneExpressoScripts::Condition_0184DF91()
{
	// Evaluation stops at the first talk that is not set, and the order of the three talks does
	// not matter to the result.
	return (DLC_L06.IsValid() && DLC_L06->CatTalk1->GetByte() == 1)
		&& (DLC_L06.IsValid() && DLC_L06->CatTalk2->GetByte() == 1)
		&& (DLC_L06.IsValid() && DLC_L06->CatTalk3->GetByte() == 1);
}

// The story export's text is not known here: all of: DLC_L03.ProphecyQuestionApartment,
// DLC_L03.ProphecyQuestionHusband, DLC_L03.ProphecyQuestionWork.
bool UCorvaneExpressoScripts::Condition_41F74F11()
{
	return (DLC_L03.IsValid() && DLC_L03->ProphecyQuestionApartment->GetByte() == 1)
		&& (DLC_L03.IsValid() && DLC_L03->ProphecyQuestionHusband->GetByte() == 1)
		&& (DLC_L03.IsValid() && DLC_L03->ProphecyQuestionWork->GetByte() == 1);
}

// DLC_L08.PlanExplained
bool UCorvaneExpressoScripts::Condition_A5DFE49E()
{
	// Tests for any non-zero byte, whereas the conditions written with "== true" accept exactly 1.
	// The two forms agree for 0 and 1 and would differ for a value such as 2.
	return DLC_L08.IsValid() && DLC_L08->PlanExplained->GetByte() != 0;
}

// L12_MQ.L12_MQ_BossFight_CorvaneKillsPolice
bool UCorvaneExpressoScripts::Condition_70341A95()
{
	return L12_MQ.IsValid() && L12_MQ->L12_MQ_BossFight_CorvaneKillsPolice->GetByte() != 0;
}

// L20_OpenCity.CSIwitnessTalked == true
bool UCorvaneExpressoScripts::Condition_73759C23()
{
	return L20_OpenCity.IsValid() && L20_OpenCity->CSIwitnessTalked->GetByte() == 1;
}
