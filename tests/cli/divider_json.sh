#!/bin/sh
# marvesto-cli divider --json, read by jq: one object with exactly the documented keys, and
# numbers that keep the designer's promises, over the whole range in each series and size. The
# divider is designed for the display formula's full scale ($fs), which the voltage asked for
# reaches up to 991 V.
set -eu
cli=$1

keys='["r1_ohms","r1_count","r2_ohms","r3_ohms","full_scale_min_volts","full_scale_max_volts","trimmer_volts_per_tenth","multi_turn_trimmer","current_ma","r1_watts_each","r1_volts_each","r1_worst_watts_each","r1_worst_volts_each","source_ohms","r1_spacing_mm","input_spacing_mm","double_voltage_r1_ma","double_voltage_clamp_ma","display_multiplier","display_divisor","display_decimals","display_full_scale","design_full_scale_volts","warnings"]'
failed=0
for series in E12 E24 E96; do
    span=$([ "$series" = E96 ] && echo 1.3 || echo 1.75)
    for size in 0.25:250 0.5:350 1:500; do
        watts=${size%:*}
        volts=${size#*:}
        for v in 6 7 12 50 60 61 230 300 500 999 1000; do
            if ! "$cli" divider --voltage "$v" --series "$series" --resistor "$watts" --json |
                jq -e --argjson v "$v" --argjson watts "$watts" --argjson volts "$volts" --argjson span "$span" \
                    --argjson keys "$keys" '
                    (keys_unsorted == $keys)
                    and (.display_multiplier >= 1) and (.display_multiplier <= 31) and (.display_divisor >= 1)
                    and (.display_full_scale == ((1023 * .display_multiplier / .display_divisor) | floor))
                    and (.display_full_scale <= 999)
                    and (.display_decimals == (if $v < 10 then 2 elif $v < 100 then 1 else 0 end))
                    and (pow(10; .display_decimals) as $p
                         | ((.design_full_scale_volts * $p - .display_full_scale) | fabs < 1e-6)
                         and (if $v <= 991 then .display_full_scale >= $v * $p else .display_full_scale == 991 end))
                    and (.design_full_scale_volts as $fs
                    | (.r1_count >= 1) and (.r1_ohms > 0) and (.r2_ohms > 0) and (.r3_ohms > 0)
                    and (.full_scale_min_volts < $fs) and (.full_scale_max_volts > $fs)
                    and (.full_scale_max_volts / .full_scale_min_volts <= $span)
                    and (.trimmer_volts_per_tenth > 0)
                    and (.multi_turn_trimmer == (.trimmer_volts_per_tenth > 0.02 * $fs))
                    and (.current_ma > 0.45) and (.current_ma <= 1.25)
                    and (.r1_watts_each <= .r1_worst_watts_each) and (.r1_worst_watts_each <= $watts / 2)
                    and (.r1_volts_each <= .r1_worst_volts_each) and (.r1_worst_volts_each <= 0.8 * $volts)
                    and (.r1_spacing_mm >= 1.25) and (.input_spacing_mm >= 1.25)
                    and (.double_voltage_clamp_ma < .double_voltage_r1_ma)
                    and ($fs <= 150 or .double_voltage_r1_ma <= 5)
                    and ((.r1_volts_each * .r1_count - ($fs - 5)) | fabs < 0.05)
                    and (.source_ohms < 10000)
                    and (.warnings | length == (if $fs > 60 then 1 else 0 end))
                    and (.warnings | all(type == "string")))' >/dev/null; then
                echo "divider --voltage $v --series $series --resistor $watts --json: not as promised"
                failed=1
            fi
        done
    done
done
exit $failed
