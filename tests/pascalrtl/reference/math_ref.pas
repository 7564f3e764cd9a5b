program mth;
{$mode delphi}
uses SysUtils, Math;
procedure P(const tag: string; x: Extended); begin writeln(tag, ' ', FloatToStr(x)); end;
procedure Q(const tag: string; x: Extended); begin try writeln(tag, ' ', FloatToStr(x)); except on E: Exception do writeln(tag, ' !! ', E.ClassName, ': ', E.Message); end; end;
var x: Extended; z: Extended;
begin
  P('Pow', Power(2, 10)); P('Pow2', Power(2, 0.5)); P('Pow3', Power(-2, 3)); P('Pow4', Power(0, 0)); P('Pow5', Power(0, 2)); P('Pow6', Power(2, -2));
  P('IP', IntPower(2, 10)); P('IP2', IntPower(2, -2)); P('IP3', IntPower(-3, 3)); P('IP4', IntPower(0, 0));
  P('L10', Log10(1000)); P('L2', Log2(8)); P('LN', LogN(3, 81)); 
  writeln('Ceil ', Ceil(1.2), ' ', Ceil(-1.2), ' ', Ceil(2.0), ' Floor ', Floor(1.8), ' ', Floor(-1.2));
  writeln('Round ', Round(0.5), ' ', Round(1.5), ' ', Round(2.5), ' ', Round(-0.5), ' ', Round(-1.5), ' ', Round(2.6), ' ', Round(-2.6));
  writeln('Trunc ', Trunc(1.9), ' ', Trunc(-1.9)); P('Frac', Frac(-1.25)); P('Int', Int(-1.75));
  writeln('Sign ', Sign(-3.0), ' ', Sign(0.0), ' ', Sign(5), ' InRange ', InRange(5, 1, 10), ' ', InRange(11, 1, 10), ' Ensure ', EnsureRange(15, 1, 10), ' ', EnsureRange(-1, 1, 10), ' ', EnsureRange(5.5, 1.0, 10.0):0:1);
  P('RT1', RoundTo(1234567, 3)); P('RT2', RoundTo(1.235, -2)); P('RT3', RoundTo(1.245, -2)); P('RT4', RoundTo(2.5, 0)); P('RT5', RoundTo(-1.5, 0)); P('RT6', RoundTo(1.125, -2)); P('RT7', RoundTo(1.135, -2));
  P('SRT1', SimpleRoundTo(1.235)); P('SRT2', SimpleRoundTo(1.245, -2)); P('SRT3', SimpleRoundTo(-1.245, -2)); P('SRT4', SimpleRoundTo(2.5, 0)); P('SRT5', SimpleRoundTo(-2.5, 0)); P('SRT6', SimpleRoundTo(1234, 2)); P('SRT7', SimpleRoundTo(1.125, -2));
  P('D2R', DegToRad(180)); P('R2D', RadToDeg(Pi)); P('Hyp', Hypot(3, 4)); P('AS', ArcSin(1)); P('AC', ArcCos(0)); P('Tan', Tan(Pi/4)); P('Cot', Cot(Pi/4));
  P('Sinh', Sinh(1)); P('Cosh', Cosh(1)); P('Tanh', Tanh(0.5)); P('AT2', ArcTan2(1, 1));
  P('Sum', Sum([1.0, 2.0, 3.5])); P('Mean', Mean([1.0, 2.0, 3.5])); P('MaxV', MaxValue([1.0, 7.0, 3.5])); P('MinV', MinValue([1.0, 7.0, 3.5]));
  x := 0; z := -1; Q('Ln0', Ln(x)); Q('LnNeg', Ln(z)); Q('AS2', ArcSin(z * 2)); Q('Sqrt', Sqrt(z)); Q('Pow8', Power(z * 8, 1/3)); Q('Exp', Exp(100000 + x)); Q('L10z', Log10(x));
  Q('IP5', IntPower(x, -1)); Q('Cot0', Cot(x));
end.
